// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Serbian Latin to Serbian Cyrillic by the Serbian rules, and Cyrillic back to Latin.
#pragma once

#include <string>
#include <string_view>

namespace cyrillic {

// The text in Serbian Cyrillic: each Latin letter of the Serbian alphabet becomes its
// Cyrillic letter, lj, nj and dž one letter each (Ljubav, LJUBAV, ljubav: Љубав, ЉУБАВ,
// љубав) except in the words where they are two (nadživeti: надживети); q, w, x, y,
// digits and everything else stay as they are. ICU has no Serbian Latin-to-Cyrillic
// transform, and a generic one reads lj as л and ј ("Лјубљана") or worse ("Лйублйана"),
// hence our own, with the two-letter words taken from the Serbian dictionary.
std::u32string ToCyrillic(std::u32string_view latin);

// The text in Serbian Latin: each Serbian Cyrillic letter becomes its Latin letter or
// letters (Љ: Lj, or LJ beside another capital), everything else stays. Exact; no word
// needs a dictionary this way.
std::u32string ToLatin(std::u32string_view text);

// Whether the text holds a letter that ToLatin changes.
bool HasCyrillic(std::u32string_view text);

} // namespace cyrillic
