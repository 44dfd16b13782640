// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work on the set of association files as a whole: a free number, save, duplicate, renumber, trash.
#include "console/SetOperations.h"

#include "companion/SetImport.h"
#include "store/AssociationReader.h"
#include "store/AssociationWriter.h"
#include "store/RecordNames.h"
#include "store/UserFiles.h"

#include <QDir>
#include <QFile>

#include <string_view>
#include <sys/stat.h>

namespace console {

namespace {

using Records = std::array<store::RecordBuffer, store::RecordCount>;

// Names are UTF-8 on disk, as the store writes them.
std::string DiskName(const AnsiString& fileName) {
    return Utf8Bytes(Cp1250ToUtf8(fileName));
}

QString Shown(const AnsiString& text) {
    return QString::fromStdString(DiskName(text));
}

SetResult Failed(SetProblem problem, const QString& reason) {
    return {problem, reason};
}

// Qt puts a file on the home's file system into the home trash, and when it cannot make
// that trash it still "succeeds", moving the file into a "files" folder of the working
// directory instead. So the trash is made here first, and nothing is moved without it.
bool HomeTrashReady() {
    const QString trash =
        QFile::decodeName(store::UserDataHome().c_str()) + QStringLiteral("/Trash");
    return QDir().mkpath(trash + QStringLiteral("/files")) &&
           QDir().mkpath(trash + QStringLiteral("/info"));
}

SetResult Read(const AnsiString& number, Records& records) {
    const AnsiString fileName = FileNameOfNumber(number);
    const store::OpenResult file = store::AssociationReader::Open(fileName);
    if (file.problem == store::OpenProblem::Missing)
        return Failed(SetProblem::Missing,
                      QStringLiteral("asocijacija %1 ne postoji").arg(Shown(number)));
    if (!file)
        return Failed(SetProblem::Unreadable,
                      QStringLiteral("datoteka %1 ne moze da se otvori").arg(Shown(fileName)));
    for (store::RecordBuffer& record : records)
        file->ReadRecord(record);
    return {};
}

SetResult Write(const AnsiString& number, const Records& records) {
    const AnsiString fileName = FileNameOfNumber(number);
    const store::CreateResult file = store::AssociationWriter::Create(fileName);
    bool written = bool(file);
    for (const store::RecordBuffer& record : records)
        written = written && file->WriteRecord(record);
    written = written && file->Commit();
    if (!written) {
        const std::string why = companion::WhyNotWritable(file.problem);
        const QString because =
            why.empty() ? QString() : QStringLiteral(" (%1)").arg(QString::fromStdString(why));
        return Failed(SetProblem::WriteFailed,
                      QStringLiteral("datoteka %1 nije zapisana%2 i ostala je kakva je bila")
                          .arg(Shown(fileName), because));
    }
    return {};
}

} // namespace

// The store refuses such names anyway; saying so here gives the reason.
SetResult CheckNumber(const AnsiString& number) {
    if (number.empty() || number.find_first_of(std::string_view("/\\\0", 3)) != AnsiString::npos)
        return Failed(SetProblem::BadNumber,
                      QStringLiteral("\"%1\" nije broj asocijacije").arg(Shown(number)));
    return {};
}

AnsiString FileNameOfNumber(const AnsiString& number) {
    return store::AssociationFileName(AnsiString(store::AssociationPrefix), number);
}

bool NumberTaken(const AnsiString& number) {
    struct stat entry;
    return lstat(DiskName(FileNameOfNumber(number)).c_str(), &entry) == 0;
}

AnsiString NextFreeNumber() {
    for (long long n = 1;; ++n) {
        const AnsiString number = std::to_string(n);
        if (!NumberTaken(number))
            return number;
    }
}

SetResult SaveTerms(const AnsiString& number, const AssociationTexts& terms) {
    if (SetResult checked = CheckNumber(number); !checked)
        return checked;
    // PutTerm pads every record afresh before laying its term over it, so each record,
    // the first included, gets the editor's steady filler (spaces, then a zero in byte
    // 20) whatever was saved or read before: the same terms always give the same bytes.
    Records records{};
    for (std::size_t k = 0; k < records.size(); ++k)
        store::PutTerm(records[k], terms[k]);
    return Write(number, records);
}

SetResult Duplicate(const AnsiString& from, const AnsiString& to) {
    if (SetResult checked = CheckNumber(to); !checked)
        return checked;
    Records records{};
    if (SetResult read = Read(from, records); !read)
        return read;
    // Checked just before the save: a file another program makes in between is the
    // only one that could still be replaced.
    if (NumberTaken(to))
        return Failed(SetProblem::TargetExists,
                      QStringLiteral("asocijacija %1 vec postoji").arg(Shown(to)));
    // The records as they are, filler and all, so that the copy is the same file.
    return Write(to, records);
}

SetResult Renumber(const AnsiString& from, const AnsiString& to) {
    if (SetResult copied = Duplicate(from, to); !copied)
        return copied;
    if (SetResult trashed = MoveToTrash(from); !trashed)
        return Failed(SetProblem::TrashFailed,
                      QStringLiteral("asocijacija %1 je zapisana, ali je i %2 ostala: %3")
                          .arg(Shown(to), Shown(from), trashed.reason));
    return {};
}

SetResult MoveToTrash(const AnsiString& number) {
    if (SetResult checked = CheckNumber(number); !checked)
        return checked;
    if (!NumberTaken(number))
        return Failed(SetProblem::Missing,
                      QStringLiteral("asocijacija %1 ne postoji").arg(Shown(number)));
    const QString fileName = Shown(FileNameOfNumber(number));
    if (!HomeTrashReady() || !QFile::moveToTrash(QDir::current().absoluteFilePath(fileName)))
        return Failed(
            SetProblem::TrashFailed,
            QStringLiteral("datoteka %1 ne moze u smece i ostala je gde je bila").arg(fileName));
    return {};
}

} // namespace console
