// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association editor (F8): writing and reading the 21 terms of a number.
#include "dialogs/Unit2.h"

#include "platform/MessageBox.h"
#include "store/AssociationReader.h"
#include "store/AssociationWriter.h"
#include "store/RecordNames.h"

TForm2* Form2 = nullptr;

namespace {

// The editor's own copy of the file-name prefix and its own record buffer.
const AnsiString FilePrefix(store::AssociationPrefix);
store::RecordBuffer recordBuffer{};

} // namespace

TForm2::TForm2(TComponent* owner) : TForm(owner, u8"Unit2.form") {
    BindHandlers<TForm2>({
        {"Button1Click", &TForm2::Button1Click},
        {"Button2Click", &TForm2::Button2Click},
        {"Button3Click", &TForm2::Button3Click},
    });
    // For screen readers: each term box by the name of the term it holds, the two
    // number boxes by the labels before them.
    const auto boxes = TermBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->SetAccessibleName(AnsiString(store::RecordNames[k]));
    Edit22->SetAccessibleName(Label1->Caption());
    Edit25->SetAccessibleName(Label2->Caption());
}

std::array<TEdit*, 21> TForm2::TermBoxes() const {
    return {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,  Edit9,  Edit10, Edit11,
            Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21};
}

void ResetEditorFields() {
    const auto boxes = Form2->TermBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->SetText(AnsiString(store::RecordNames[k]));
}

// Writes the 21 terms under the write number. The old file of that number is
// replaced only once the new one is wholly on disk; on any failure the boxes keep
// what was typed.
void TForm2::Button1Click(TObject*) {
    Edit23->SetText(store::AssociationFileName(FilePrefix, Edit22->Text()));
    auto file = store::AssociationWriter::Create(Edit23->Text());
    if (!file) {
        ShowMessage("Greska otvaranja datoteke1 !!!");
        return;
    }
    bool written = true;
    for (TEdit* box : TermBoxes()) {
        store::PutTerm(recordBuffer, box->Text());
        written = written && file->WriteRecord(recordBuffer);
    }
    written = written && file->Commit();
    // A failed write leaves nothing behind, not even while its message is showing.
    file.writer.reset();
    if (!written) {
        ShowMessage("Greska pisanja u datoteku !!!");
        return;
    }
    ResetEditorFields();
    Button2->SetFocus();
}

void TForm2::Button2Click(TObject*) {
    Close();
}

// Reads the association of the read number into the boxes.
void TForm2::Button3Click(TObject*) {
    Edit23->SetText(store::AssociationFileName(FilePrefix, Edit25->Text()));
    const auto file = store::AssociationReader::Open(Edit23->Text());
    if (!file) {
        ShowMessage("Greska otvaranja datoteke1 !!!");
        return;
    }
    for (TEdit* box : TermBoxes()) {
        file->ReadRecord(recordBuffer);
        box->SetText(store::TermOf(recordBuffer));
    }
}
