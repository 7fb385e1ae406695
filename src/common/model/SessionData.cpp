/*
 * Gives the demo-play entry its shared feature name on construction.
 */
#include "common/model/SessionData.h"

#include "common/model/SharedNames.h"

namespace common {

DemoPlayFeatureInfo::DemoPlayFeatureInfo() {
    featureName = feature_names::kDemoPlay;
}

}  // namespace common
