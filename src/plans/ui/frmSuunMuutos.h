#pragma once

#include "plans/SuunMuutosMalli.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Suunnitelman tiedot": keeps the plan list and the plan files in order. The
// rules are the model's; this window shows its state and forwards the clicks.
class frmSuunMuutos : public QDialog {
    Q_OBJECT
public:
    explicit frmSuunMuutos(const std::function<void()>& paivitaLista, QWidget* parent = nullptr);

    // Opens the window modally for the plan of the list (its list name and path;
    // both empty for an empty list; the key of its line, when the list gave
    // one) and unloads it afterwards; `paivitaLista` refills the plan list
    // after the registry changed. Returns 0.
    static int NaytaSuunMuutos(const QString& nimi, const QString& polku, const std::function<void()>& paivitaLista,
                               QWidget* parent = nullptr, std::optional<qint32> avain = std::nullopt);

    // Fills the window for the plan without showing it.
    void tayta(const QString& nimi, const QString& polku, std::optional<qint32> avain = std::nullopt);

    SuunMuutosMalli& malli() { return malli_; }

    QList<QLabel*> Label1;
    QList<QLineEdit*> txtNimi; // 0 the list name, 1 the path
    QPushButton* cmdSelaa;
    QList<QRadioButton*> optToiminto;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

private:
    void piirra();
    void optToiminto_Click(int toiminto);
    void cmdOK_Click();
    QString kysyVarmuuskopio(const QString& kansio, const QString& nimi);

    SuunMuutosMalli malli_;
    QButtonGroup* toiminnot_;
};
