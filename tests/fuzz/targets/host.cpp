// The host's messages, to the lobby and to running games. An input is a Session's steps, or else one message.

#include "sportService/SportConnector.h"
#include "tests/fuzz/support/Session.h"

void fuzz::run(std::string_view input) {
    const json::Document steps = parse(input);
    Session session;
    if (!steps.IsArray()) sport_service::SportConnector::GetInstance()->messageFromSport(std::string(input));
    session.play(steps);
}
