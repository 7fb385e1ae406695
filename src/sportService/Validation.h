#pragma once

#include "sportService/pods/OutboundPods.h"
#include "sportService/sport/FromSportMessage.h"

namespace sport_service {

/// The verdict on a message from the host: Ok, or the first thing that it lacks. Every message needs an id,
/// and an init needs all that a game needs to start. An init in a language that the brand does not offer is
/// changed to the brand's default. Any thread may call it.
SportError validate(FromSportMessage& message);

}  // namespace sport_service
