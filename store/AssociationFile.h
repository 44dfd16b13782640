// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association file: its records, its reader and its safe writer.
#pragma once

#include "platform/Text.h"
#include "store/SaveSignals.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct stat;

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

class AssociationReader;

// Why an association file cannot be opened for a game; None when it can.
enum class OpenProblem {
    None,
    RefusedName,
    Missing,
    NotRegularFile,
    NotReadable,
    ReadOnly,
    ReadFailed
};

// What opening a file gives: a reader, or why there is none, and the file's size.
struct OpenResult {
    std::unique_ptr<AssociationReader> reader; // set exactly when problem is None
    OpenProblem problem = OpenProblem::None;
    std::int64_t size = -1; // bytes, when the file could be looked at; else -1
    explicit operator bool() const { return reader != nullptr; }
    AssociationReader* operator->() const { return reader.get(); }
};

// Reads an association file record by record. Like an open for reading and writing,
// it refuses a missing file, a file without write permission (even for root) and a
// name that holds a path separator or a zero byte; it never writes.
class AssociationReader {
public:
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

// Writes an association file so that nothing is lost and the file stays itself.
// Until Commit succeeds the target keeps its old content; whatever way a save ends,
// it leaves nothing else in the folder, and owner, group, mode and links are kept.
//
// A plain file (one link, not a symbolic link, no extended attributes) is saved to a
// new file that takes the target's place once it is whole; any other file, and any
// file in a folder that takes no new files, is rewritten in place: the new bytes go
// over the old ones in one write, then the file is cut to 441 bytes, and on failure
// the old bytes and length are put back.
//
// From Create until the writer is destroyed SIGTERM, SIGINT, SIGHUP and SIGQUIT wait
// and act afterwards, and a file size limit fails the write (EFBIG) instead of ending
// the program; so a writer lives only within one handler.
class AssociationWriter {
public:
    // Nothing when the file cannot be opened for writing: a refused name (path
    // separator or zero byte), an existing target without write permission or not a
    // regular file, or a new name in a folder that takes no new files.
    static std::unique_ptr<AssociationWriter> Create(const AnsiString& fileName);
    ~AssociationWriter();

    AssociationWriter(const AssociationWriter&) = delete;
    AssociationWriter& operator=(const AssociationWriter&) = delete;

    // False when the record could not be written whole, and for any record after
    // a failure or after the 21st; Commit then fails too.
    bool WriteRecord(const RecordBuffer& buffer);
    // Puts the 21 records in place of the old content. False on any failure, or when
    // fewer than 21 records were written, which leaves the target as it was. A
    // failure to flush the folder after the new file has taken the target's name is
    // reported too, though the target then already holds the new terms.
    bool Commit();

private:
    enum class Way { NewFile, InPlace };
    AssociationWriter(int fd, Way way, std::string target, std::string oldBytes = {});
    static std::unique_ptr<AssociationWriter> NewFile(const std::string& target,
                                                      const struct stat* old);
    static std::unique_ptr<AssociationWriter> InPlace(const std::string& target,
                                                      const std::string& path, int create);
    bool NameNewFile();
    bool Rewrite();
    void Abandon();

    SaveSignals held_; // first, so that it is let go last, after any cleaning up
    int fd_ = -1;
    Way way_ = Way::NewFile;
    std::string target_;
    std::string oldBytes_;    // in place: the whole old file, put back on failure
    std::string newBytes_;    // the records written so far
    std::string createdPath_; // a file this save made under its name, removed on failure
    bool failed_ = false;
    bool committed_ = false;
};

// Tests only: when set, called at two moments of every save so that a test can look
// at the folder or send a signal there. NewFileMade: a new file was just created,
// before it gets the old file's owner and mode. TermsWritten: the 21 records are
// written (a new file also has its hidden name) but not yet in the target's place.
enum class SaveStep { NewFileMade, TermsWritten };
inline void (*saveStepHookForTests)(SaveStep) = nullptr;

} // namespace store
