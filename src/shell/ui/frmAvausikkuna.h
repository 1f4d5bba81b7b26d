#pragma once

#include <QImage>
#include <QWidget>

class AvausikkunanSisalto;

// The splash window shown while the program starts; the main window closes it.
// It shows its prepared picture when the picture fits the screen, and lays its
// content out as widgets otherwise.
class frmAvausikkuna : public QWidget {
    Q_OBJECT
public:
    explicit frmAvausikkuna(QWidget* parent = nullptr);

    // The content laid out as widgets, or null while the prepared picture is shown.
    AvausikkunanSisalto* sisalto() const { return sisalto_; }

protected:
    void paintEvent(QPaintEvent* tapahtuma) override;

private:
    QImage kuva_;
    AvausikkunanSisalto* sisalto_ = nullptr;
};
