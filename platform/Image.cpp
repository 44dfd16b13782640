// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn from the program's resources.
#include "platform/Image.h"

#include "platform/PropertyValues.h"
#include "platform/QtBridge.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {

// Draws the TImage's picture itself and reads Stretch from it on every paint, so SetStretch only
// has to ask for a repaint.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* image) : image_(image) {}

    // The picture is read when first drawn, so hidden windows cost nothing at start-up.
    bool setPicture(const QString& resource) {
        // A missing resource leaves the current picture in place and reports false, which
        // SetPicture turns into an exception.
        if (!QFile::exists(resource))
            return false;
        resource_ = resource;
        loaded_ = false;
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!loaded_) {
            picture_.load(resource_);
            loaded_ = true;
        }
        if (!picture_.isValid())
            return;
        QPainter painter(this);
        QRectF box = rect();
        // Without Stretch the picture keeps its proportions and is centred: a 100×50 picture in a
        // 200×200 widget is drawn 200×100, starting at y 50.
        if (!image_->Stretch()) {
            box.setSize(picture_.defaultSize().scaled(rect().size(), Qt::KeepAspectRatio));
            box.moveCenter(QRectF(rect()).center());
        }
        picture_.render(&painter, box);
    }

private:
    TImage* image_;
    QString resource_;
    // True until a picture is set, so a paint before then loads nothing and draws nothing, since
    // an empty renderer is invalid.
    bool loaded_ = true;
    QSvgRenderer picture_;
};

} // namespace

TImage::TImage(const ControlSite& site) : TControl(site) {
    AttachWidget(std::make_unique<ImageWidget>(this));
}

// The name is looked up under the ":/pictures/" resource prefix; a missing one throws before
// picture_ changes.
void TImage::SetPicture(const std::string& picture) {
    if (!static_cast<ImageWidget*>(Widget())->setPicture(QStringLiteral(":/pictures/") +
                                                         ToQString(picture)))
        throw Exception("no picture named " + picture);
    picture_ = picture;
    Widget()->update();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    Widget()->update();
}

void TImage::SetProperty(const DescriptionProperty& property) {
    if (property.name == "Picture")
        SetPicture(property.String());
    else if (property.name == "Stretch")
        SetStretch(property.Boolean());
    else
        TControl::SetProperty(property);
}
