#pragma once

#include <QWidget>

class QLabel;

// The notice "Tulostus kesken, odota." kept above every window while a printout
// is being made; a click on it closes it.
class frmTulostusKesken : public QWidget {
    Q_OBJECT
public:
    explicit frmTulostusKesken(QWidget* parent = nullptr);

    // Shows the notice modeless above all windows and lets it paint itself
    // before the printing holds the event loop up.
    void naytaPaalimmaisena();

    QLabel* lblTeksti;

protected:
    void mousePressEvent(QMouseEvent* tapahtuma) override;
};
