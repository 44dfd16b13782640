// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the association reader with any bytes at all.
#include "store/AssociationReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes at all may lie in an association file; whatever they are, every term
// read from them must fit a record and end at its zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto reader =
        store::AssociationReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    store::RecordBuffer buffer{};
    for (int k = 0; k < store::RecordCount; ++k) {
        reader->ReadRecord(buffer);
        const AnsiString term = store::TermOf(buffer);
        if (term.size() > std::size_t(store::TermLength) || term.find('\0') != AnsiString::npos)
            std::abort();
    }
    return 0;
}
