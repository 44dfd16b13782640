// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panels: a bevelled rectangle with a centred caption that always fits.
#include "platform/Panel.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"
#include "platform/SerbianText.h"
#include "platform/TermScript.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

// Draws the panel itself, so that its look never depends on whether it is enabled.
class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TPanel* panel) : panel_(panel) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& pal = palette();
        const QRect r = rect();
        painter.fillRect(r, ToQColor(panel_->Color(), pal));
        // The bevel grows with the form's scale but is never thinner than a pixel: scale 1.5 gives
        // 1, scale 2 gives 2.
        const int bevel = std::max(1, static_cast<int>(panel_->Scale()));
        painter.fillRect(QRect(r.left(), r.top(), r.width(), bevel), Qt::white);
        painter.fillRect(QRect(r.left(), r.top(), bevel, r.height()), Qt::white);
        const QColor shadow(128, 128, 128);
        // QRect's bottom and right are inclusive, hence the +1 that puts the shadow's last row on
        // the widget's last row.
        painter.fillRect(QRect(r.left(), r.bottom() - bevel + 1, r.width(), bevel), shadow);
        painter.fillRect(QRect(r.right() - bevel + 1, r.top(), bevel, r.height()), shadow);
        const QString caption = ToQString(panel_->ShownCaption());
        // Leaves the bevel and one more pixel on each side: a 100-wide panel with a 2-pixel bevel
        // has 94 pixels of room.
        const int room = r.width() - 2 * (bevel + 1);
        painter.setPen(ToQColor(panel_->Font()->Color(), pal));
        if (panel_->ShowsCyrillicTerm()) {
            QFont fitted = SerbianLine::SerbianFont(font());
            // Shrinks a pixel at a time until the Cyrillic line fits or the size reaches 1.
            while (fitted.pixelSize() > 1 && SerbianLine(caption, fitted).Width() > room)
                fitted.setPixelSize(fitted.pixelSize() - 1);
            SerbianLine(caption, fitted).DrawCentred(painter, r);
            return;
        }
        painter.setFont(fittingFont(caption, room));
        painter.drawText(r, Qt::AlignCenter, caption);
    }

    // The panel's font, or where the caption would run past the bevel, the largest
    // size of it at which the caption fits between the bevels.
    QFont fittingFont(const QString& caption, int room) const {
        QFont fitted = font();
        // A font sized in points reports a pixel size of -1, so this loop leaves it unchanged.
        while (fitted.pixelSize() > 1 && QFontMetrics(fitted).horizontalAdvance(caption) > room)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        return fitted;
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }

    // A click needs a left press and a left release inside the panel, so dragging out before
    // releasing cancels it.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click)
            panel_->Click();
    }

private:
    TPanel* panel_;
    bool pressed_ = false;

    // Lets PanelAccessible reach panel_ to build the accessibility interface.
    friend QAccessibleInterface* ::PanelAccessible(QObject* object);
};

// A panel that takes clicks is a button a screen reader can press; one that does not is
// text. Its caption is part of its name once the caption says more than the name.
class PanelAccessibility : public QAccessibleWidget {
public:
    // The role is fixed from HasClick at the moment this interface is made.
    PanelAccessibility(QWidget* widget, TPanel* panel)
        : QAccessibleWidget(widget,
                            panel->HasClick() ? QAccessible::Button : QAccessible::StaticText),
          panel_(panel) {}

    // The description is the caption that describeCaption set. The name gains it after a colon: a
    // name "Cell" with the description "Moon" reads "Cell: Moon".
    QString text(QAccessible::Text kind) const override {
        QString told = widget()->accessibleDescription();
        // A term shown in Cyrillic is read as it is shown.
        if (!told.isEmpty() && panel_->ShowsCyrillicTerm())
            told = ToQString(panel_->ShownCaption());
        if (kind == QAccessible::Description)
            return told;
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && !told.isEmpty() && !text.isEmpty())
            return text + QStringLiteral(": ") + told;
        return text;
    }
    QStringList actionNames() const override {
        return panel_->HasClick() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            panel_->Click();
    }
    // The press action has no keyboard shortcut to report.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TPanel* panel_;
};

} // namespace

// Returning null for any other object leaves its accessibility to other factories.
QAccessibleInterface* PanelAccessible(QObject* object) {
    auto* widget = dynamic_cast<PanelWidget*>(object);
    return widget ? new PanelAccessibility(widget, widget->panel_) : nullptr;
}

TPanel::TPanel(const ControlSite& site) : TControl(site) {
    AttachWidget(std::make_unique<PanelWidget>(this));
}

// Stops following the script, so the listener's callback cannot run on a destroyed panel.
TPanel::~TPanel() {
    SetShowsTerm(false);
}

void TPanel::SetShowsTerm(bool showsTerm) {
    // A non-zero listener id means the panel is following already, so asking twice for the same
    // state does nothing.
    if (showsTerm == (scriptListener_ != 0))
        return;
    if (!showsTerm) {
        StopFollowingTermScript(std::exchange(scriptListener_, 0));
        return;
    }
    scriptListener_ = FollowTermScript([this] {
        // The placeholder is never shown in the terms' script, so a script change while it shows
        // needs no redraw.
        if (caption_ != placeholder_) {
            Widget()->update();
            // The name includes the description, so screen readers are told only when a
            // description is in use.
            if (!Widget()->accessibleDescription().isEmpty()) {
                QAccessibleEvent named(Widget(), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&named);
            }
            Changed();
        }
    });
}

Utf8String TPanel::ShownCaption() const {
    // Captions are held as Windows-1250 and drawn as UTF-8.
    if (!ShowsCyrillicTerm())
        return Cp1250ToUtf8(caption_);
    return ShownTerm(caption_);
}

bool TPanel::ShowsCyrillicTerm() const {
    return scriptListener_ != 0 && caption_ != placeholder_ &&
           ShownTermScript() == TermScript::Cyrillic;
}

void TPanel::SetCaption(const AnsiString& caption) {
    // An unchanged caption causes no repaint and no Changed notice.
    if (caption_ != caption) {
        caption_ = caption;
        Widget()->update();
        describeCaption();
        Changed();
    }
}

void TPanel::SetAccessibleName(const AnsiString& name) {
    TControl::SetAccessibleName(name);
    describeCaption();
}

void TPanel::SetPlaceholder(const AnsiString& placeholder) {
    placeholder_ = placeholder;
    describeCaption();
}

void TPanel::describeCaption() {
    if (AccessibleName().empty())
        return;
    // A caption equal to the name or the placeholder adds nothing, so the description is cleared:
    // name "A1" with caption "A1" gives none.
    const bool quiet = caption_ == AccessibleName() || caption_ == placeholder_;
    SetAccessibleDescription(quiet ? AnsiString() : caption_);
}

void TPanel::SetColor(TColor color) {
    if (color_ != color) {
        color_ = color;
        Widget()->update();
        Changed();
    }
}

void TPanel::Click() {
    // Checking Enabled here covers both the user's clicks and calls from code or from a screen
    // reader.
    if (Enabled())
        Dispatch(OnClick, this);
}

// A disabled panel draws as before and ignores clicks in its release handler.
void TPanel::ApplyEnabled() {}

void TPanel::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Caption")
        SetCaption(property.String());
    else if (property.name == "Color")
        SetColor(ColorValue(property));
    else
        TControl::SetProperty(property);
}

bool TPanel::AssignEvent(std::string_view event, const EventHandler& handler) {
    // OnClick is the only event a panel takes, matching HasEvent.
    return AssignSlot(event, "OnClick", OnClick, handler);
}

bool TPanel::HasEvent(std::string_view event) const {
    return event == "OnClick";
}
