#pragma once

#include <functional>
#include <string>
#include <vector>

namespace core {

class IApp;

/// Makes a new app, which the framework then owns.
using AppCreator = std::function<IApp*()>;

/// An app that the library offers.
struct AppRegInfo {
    std::string name;
    std::string type;  ///< The name of the app's folder under each of the file roots.
    AppCreator factory;
};

using AppRegistry = std::vector<AppRegInfo>;

}  // namespace core
