#pragma once

#include "platform/Text.h"

#include <array>
#include <memory>
#include <string>

// An association file holds the 21 terms of one association as 21 records of
// 21 bytes, 441 bytes in all, with nothing else: record k begins at 21 * (k - 1).
// A record is the term (at most 20 Windows-1250 bytes), a zero, then filler:
// spaces up to byte 19 and a zero in byte 20.
namespace store {

inline constexpr int RecordCount = 21;
inline constexpr int RecordSize = 21;
inline constexpr int TermLength = 20;
inline constexpr int FileSize = RecordCount * RecordSize;

// The 21-byte buffer through which each user moves records; each user keeps its own.
using RecordBuffer = std::array<char, RecordSize>;

// The name of an association's file: prefix, the number text exactly as typed, ".txt".
AnsiString AssociationFileName(const AnsiString& prefix, const AnsiString& number);

// Fills the buffer with twenty spaces and a zero.
void PadRecord(RecordBuffer& buffer);
// Pads the buffer, then lays the term (cut to 20 bytes) and its zero over it.
void PutTerm(RecordBuffer& buffer, const AnsiString& term);
// The term a buffer holds: its bytes up to the first zero, at most 20 of them.
AnsiString TermOf(const RecordBuffer& buffer);

// Reads an association file record by record. Like an open for reading and writing,
// it refuses a missing file, a file without write permission (even for root) and a
// name that holds a path separator or a zero byte; it never writes.
class AssociationReader {
public:
    static std::unique_ptr<AssociationReader> Open(const AnsiString& fileName);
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

// Writes an association file so that nothing is lost: the records go to a new file
// beside the target, which replaces the target only when every byte is safely
// written. Until Commit succeeds the target keeps its old content.
class AssociationWriter {
public:
    // Nothing when the file cannot be made: a refused name (path separator or zero
    // byte), an existing target without write permission, or a folder that refuses
    // the new file.
    static std::unique_ptr<AssociationWriter> Create(const AnsiString& fileName);
    ~AssociationWriter();

    AssociationWriter(const AssociationWriter&) = delete;
    AssociationWriter& operator=(const AssociationWriter&) = delete;

    // False when the record could not be written whole, and for any record after
    // a failure or after the 21st; Commit then fails too.
    bool WriteRecord(const RecordBuffer& buffer);
    // Flushes, closes and puts the new file in place of the target. False on any
    // failure, or when fewer than 21 records were written, which leaves the target
    // as it was and removes the new file.
    bool Commit();

private:
    AssociationWriter(int fd, std::string target, std::string temporary);
    int fd_ = -1;
    std::string target_;
    std::string temporary_;
    int written_ = 0; // records written so far
    bool failed_ = false;
    bool committed_ = false;
};

} // namespace store
