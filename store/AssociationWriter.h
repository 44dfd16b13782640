// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an association file so that nothing is lost and the file stays itself.
#pragma once

#include "platform/Text.h"
#include "store/AssociationRecord.h"
#include "store/SaveSignals.h"

#include <memory>
#include <string>

struct stat;

namespace store {

// Why an association file cannot be opened for writing; None when it can.
// RefusedName: as for the reader. NotRegularFile: the name leads to a folder, fifo,
// device or socket. ReadOnly: the file is there but may not be written (for root: it
// has no write permission bit). FolderRefused: a new file cannot be made there (a folder
// that takes no new files, a full disk, a read-only file system). OpenFailed: the old
// file could not be opened or read for another reason.
enum class CreateProblem { None, RefusedName, NotRegularFile, ReadOnly, FolderRefused, OpenFailed };

class AssociationWriter;

// What Create gives: a writer, or why there is none.
struct CreateResult {
    std::unique_ptr<AssociationWriter> writer; // set exactly when problem is None
    CreateProblem problem = CreateProblem::None;
    explicit operator bool() const { return writer != nullptr; }
    AssociationWriter* operator->() const { return writer.get(); }
};

// Writes an association file so that nothing is lost and the file stays itself.
// Until Commit succeeds the target keeps its old content; whatever way a save ends,
// it leaves nothing else in the folder, and owner, group, mode, ACL, file flags
// (chattr) and links are kept. A new number's file appears only whole.
//
// A plain file (one link, not a symbolic link, no extended attributes) is saved to a
// new file that takes the target's place once it is whole; any other file, a plain file
// whose owner, mode or flags the new file cannot be given, and any file in a folder
// that takes no new files, is rewritten in place: the new bytes go over the old ones
// in one write, then the file is cut to 441 bytes, and on failure the old bytes and
// length are put back. A file rewritten in place that is far larger than an
// association (over 64 KiB, say a link to some other file) is left as it is: its
// records are refused, as on a full disk.
//
// Every save removes the hidden files that saves ended outright (SIGKILL, power loss)
// left in the folder, whichever way it goes; the saves of one store::OneSweep (an
// import) do so once between them.
//
// From Create until the writer is destroyed SIGTERM, SIGINT, SIGHUP and SIGQUIT wait
// and act afterwards, and a file size limit fails the write (EFBIG) instead of ending
// the program; so a writer lives only within one handler.
class AssociationWriter {
public:
    // A writer, or why the file cannot be opened for writing: a refused name (path
    // separator or zero byte), an existing target without write permission or not a
    // regular file, or a new name in a folder that takes no new files.
    static CreateResult Create(const AnsiString& fileName);
    ~AssociationWriter();

    AssociationWriter(const AssociationWriter&) = delete;
    AssociationWriter& operator=(const AssociationWriter&) = delete;

    // False when the record could not be written whole, and for any record after
    // a failure or after the 21st; Commit then fails too. A new file takes the 21
    // records in one write as the last one comes, so only that one can fail so.
    bool WriteRecord(const RecordBuffer& buffer);
    // Puts the 21 records in place of the old content. False on any failure, or when
    // fewer than 21 records were written, which leaves the target as it was. A
    // failure to flush the folder after the new file has taken the target's name is
    // reported too, though the target then already holds the new terms.
    bool Commit();

private:
    enum class Way { NewFile, InPlace };
    AssociationWriter(int fd, Way way, std::string target);
    static std::unique_ptr<AssociationWriter> NewFile(const std::string& target,
                                                      const struct stat* old);
    static std::unique_ptr<AssociationWriter> InPlace(const std::string& target,
                                                      const std::string& path, int create);
    bool NameNewFile();
    bool Rewrite();
    bool PutBack(std::size_t changed);
    void Abandon();

    SaveSignals held_; // first, so that it is let go last, after any cleaning up
    int fd_ = -1;
    Way way_ = Way::NewFile;
    std::string target_;
    bool replaces_ = false; // new file: a target was there to be replaced
    std::string ownName_;   // a name this save gave a file it made, removed on failure
    std::string oldBytes_;  // in place: the whole old file, put back on failure
    std::string newBytes_;  // the records written so far
    bool failed_ = false;
    bool committed_ = false;
};

// Tests only: when set, called at two moments of every save so that a test can look
// at the folder or send a signal there. NewFileMade: a new file was just created,
// before it gets the old file's owner and mode. TermsWritten: the 21 records are
// written (a new file also has its hidden name) but not yet in the target's place.
enum class SaveStep { NewFileMade, TermsWritten };
inline void (*saveStepHookForTests)(SaveStep) = nullptr;
// Tests only: when set, saves act as in a folder whose file system has no unnamed
// files (O_TMPFILE), as on a network or FAT file system.
inline bool unnamedFilesRefusedForTests = false;

} // namespace store
