#pragma once

namespace common {

/// The twenty languages, by their two-letter codes.
// clang-format off
enum class LanguageTypeApp { None = -1, en, de, cs, el, es, fr, hr, hu, it, nl, pl, pt, ro, ru, sk, sl, sv, tr, bg, da };
// clang-format on

}  // namespace common
