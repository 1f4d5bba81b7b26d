#pragma once

#include <QCheckBox>

namespace common::ui {

// A check box whose caption, a fertiliser with its N-P-K figures and rate, may be
// longer than the room its window gives it: it shows the caption with the name
// shortened and the figures whole (elideFertiliserCaption), and the whole caption
// as its tooltip.
class ElidedCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ElidedCheckBox(const QString& text, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitting();

    QString fullText_;
};

} // namespace common::ui
