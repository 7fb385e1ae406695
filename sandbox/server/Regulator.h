#pragma once

#include <optional>

#include "sandbox/server/Casino.h"

namespace table_server {

/// Interrupts play with a regulation when a test says so, takes the player's choices, and answers the polls.
///
/// The control "regulation" takes {"StatusInfo": [...]}, with which the next game message is refused, or
/// {"Updates": [...]}, which the next poll gets.
class Regulator {
public:
    explicit Regulator(Casino& casino);

private:
    std::optional<Json> control(const JsonView& order);
    std::optional<Reply> interrupt();
    Reply takeReport(const Call& call) const;
    Reply answerPoll(const Call& call);

    const Casino& casino_;
    std::optional<Json> statusInfo_;
    std::optional<Json> updates_;
};

}  // namespace table_server
