// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit confirmation "Kraj ?".
#include "dialogs/prekid.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* owner) : TForm(owner, u8"prekid.form") {
    BindHandlers<TForm5>({
        {"BitBtn1Click", &TForm5::BitBtn1Click},
        {"BitBtn2Click", &TForm5::BitBtn2Click},
    });
    Image1->SetAccessibleName("Slika pozdrava"); // for screen readers
}

void TForm5::BitBtn1Click(TObject*) {
    CheckBox1->SetChecked(true);
    Close();
}

void TForm5::BitBtn2Click(TObject*) {
    CheckBox1->SetChecked(false);
    Close();
}
