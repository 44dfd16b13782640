// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an association file for a game or the editor, or says why it cannot.
#pragma once

#include "platform/Text.h"
#include "store/AssociationRecord.h"

#include <cstdint>
#include <memory>
#include <string>

namespace store {

// Why an association file cannot be opened for a game; None when it can.
// RefusedName: empty, or holds '/', '\\' or a zero byte. Missing: no such file (a
// symbolic link that leads nowhere included). NotRegularFile: a folder, fifo, device
// or socket. NotReadable: this process may not read it. ReadOnly: it may not be written
// (for root: it has no write permission bit), as an open for writing would be refused.
// ReadFailed: its bytes could not be read.
enum class OpenProblem {
    None,
    RefusedName,
    Missing,
    NotRegularFile,
    NotReadable,
    ReadOnly,
    ReadFailed
};

class AssociationReader;

// What opening a file gives: a reader, or why there is none, and the file's size.
struct OpenResult {
    std::unique_ptr<AssociationReader> reader; // set exactly when problem is None
    OpenProblem problem = OpenProblem::None;
    // Bytes, when the file could be opened and is a regular file; else -1. Any size
    // opens: a file shorter or longer than 441 bytes reads by the rule of ReadRecord.
    std::int64_t size = -1;
    explicit operator bool() const { return reader != nullptr; }
    AssociationReader* operator->() const { return reader.get(); }
};

// Reads an association file record by record. Like an open for reading and writing, it
// refuses a missing file, a file without write permission (even for root) and a name
// that holds a path separator or a zero byte; it never writes.
class AssociationReader {
public:
    // One open and one look at what was opened, never a second look by name, so a file
    // that is removed or replaced meanwhile gives one answer for one file.
    static OpenResult Open(const AnsiString& fileName);
    // Reads from bytes in memory as from a file that holds them.
    static std::unique_ptr<AssociationReader> FromBytes(std::string bytes);

    // Pads the buffer, then lays over it as many bytes of the next record as the
    // file still has: a missing byte reads as a space. Bytes after the 21st
    // record are never read.
    void ReadRecord(RecordBuffer& buffer);

private:
    explicit AssociationReader(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_;
    std::size_t next_ = 0;
};

} // namespace store
