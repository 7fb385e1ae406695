// What the game server answers to the two roulettes, played through to the screen. An input is a Session's
// steps.

#include "tests/fuzz/support/Session.h"

void fuzz::run(std::string_view input) {
    Session().play(parse(input));
}
