// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association choice dialog (F6).
#include "dialogs/Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* owner) : TForm(owner, u8"Unit4.form") {
    BindHandlers<TForm4>({{"Button1Click", &TForm4::Button1Click}});
    Edit1->SetAccessibleName(Label1->Caption()); // for screen readers
}

void TForm4::Button1Click(TObject*) {
    Close();
}
