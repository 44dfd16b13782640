// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association file's record layout and name rule.
#include "store/AssociationRecord.h"

#include <algorithm>

namespace store {

AnsiString AssociationFileName(const AnsiString& prefix, const AnsiString& number) {
    return prefix + number + ".txt";
}

void PadRecord(RecordBuffer& buffer) {
    std::fill(buffer.begin(), buffer.begin() + TermLength, ' ');
    buffer[TermLength] = '\0';
}

void PutTerm(RecordBuffer& buffer, const AnsiString& term) {
    PadRecord(buffer);
    const std::size_t length = std::min(term.size(), std::size_t(TermLength));
    std::copy_n(term.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

AnsiString TermOf(const RecordBuffer& buffer) {
    // A record without a zero is not one the editor writes; its text ends
    // after 20 bytes, as long as any term can be.
    const auto end = std::find(buffer.begin(), buffer.begin() + TermLength, '\0');
    return AnsiString(buffer.begin(), end);
}

} // namespace store
