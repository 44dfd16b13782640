// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script the program shows association terms in: as the files hold them, or Cyrillic.
#include "platform/TermScript.h"

#include "cyrillic/Transliteration.h"

#include <map>

namespace {

TermScript shownScript = TermScript::Latin;
std::map<int, std::function<void()>> scriptListeners;
int lastListener = 0;

} // namespace

TermScript ShownTermScript() {
    return shownScript;
}

void SetShownTermScript(TermScript script) {
    if (script == shownScript)
        return;
    shownScript = script;
    // A listener may stop following while it is told.
    const auto listeners = scriptListeners;
    for (const auto& [id, listener] : listeners) {
        // One removed by an earlier listener in this round is skipped; one added during the round
        // waits for the next change. Ids rise, so the rest run in the order they began to follow.
        if (scriptListeners.count(id))
            listener();
    }
}

Utf8String ShownTerm(const AnsiString& term) {
    if (shownScript == TermScript::Latin)
        return Cp1250ToUtf8(term);
    // Each byte is decoded to its code point, the whole term transliterated, and the result
    // encoded as UTF-8 of one to three bytes per character.
    std::u32string wide;
    for (std::size_t i = 0; i < term.size(); ++i)
        wide += Cp1250ToUnicode(static_cast<unsigned char>(term[i]));
    const std::u32string cyrillic = cyrillic::ToCyrillic(wide);
    Utf8String out;
    for (char32_t c : cyrillic) {
        if (c < 0x80) {
            out += char8_t(c);
        } else if (c < 0x800) {
            out += char8_t(0xC0 | (c >> 6));
            out += char8_t(0x80 | (c & 0x3F));
        } else {
            out += char8_t(0xE0 | (c >> 12));
            out += char8_t(0x80 | ((c >> 6) & 0x3F));
            out += char8_t(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int FollowTermScript(std::function<void()> listener) {
    // Ids start at 1 and are never reused, so an id already given back cannot stop a newer
    // listener.
    scriptListeners[++lastListener] = std::move(listener);
    return lastListener;
}

void StopFollowingTermScript(int listener) {
    scriptListeners.erase(listener);
}
