// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The duration dialog (F7).
#include "dialogs/Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* owner) : TForm(owner, u8"Unit3.form") {
    BindHandlers<TForm3>({{"Button1Click", &TForm3::Button1Click}});
    Edit1->SetAccessibleName(Label1->Caption()); // for screen readers
}

void TForm3::Button1Click(TObject*) {
    Close();
}
