#pragma once

#include "printing/Vuokranantajat.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Edellisen suunnitelman vuokranantajat": picks the landlord of a base parcel
// among those of an earlier plan's form 102B. One window for the run, owned by
// the main window and only hidden when closed, so the list read stays for the
// next call. The choice is printing::Vuokranantajahaku.
class frm102bVuokranantajat : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 11115;

    // The one window, made at its first use.
    static frm102bVuokranantajat& lomake();
    // Unloads the window; the next call starts with an empty list.
    static void Pura();

    // Shows the dialog modally for the base parcel and returns the landlord the
    // user accepted, or nothing when the dialog was closed without one or failed.
    static std::optional<QString> HaeVuokranantaja(const QString& peruslohko);

    const printing::Vuokranantajahaku& malli() const { return malli_; }

    QLabel* lblVerrattavaPeruslohko;
    QTreeWidget* lswVuokranantajat;
    QPushButton* cmdHae;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    explicit frm102bVuokranantajat(QWidget* omistaja);
    std::optional<QString> hae(const QString& peruslohko);
    void avaaEdellinen();
    void hyvaksy();
    void listaa();
    void sovitaLeveys();

    printing::Vuokranantajahaku malli_;
};
