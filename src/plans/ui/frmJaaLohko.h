#pragma once

#include "plans/JaaLohkoMalli.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Lohkon jakaminen": the names, ids, areas and samples of the two parts a
// parcel is split into. The rules are the model's; this window shows its state
// and forwards the user's keys, focus changes and clicks.
class frmJaaLohko : public QDialog {
    Q_OBJECT
public:
    explicit frmJaaLohko(QWidget* parent = nullptr);

    // Reads the parcel (its samples into the current parcel's set) and shows the
    // dialog modally, centred; the parts when the user accepted. None after
    // "Hylkää", or when the parcel's ids or samples could not be read (told).
    static std::optional<plans::Lohkonjako> JaaLohko(const QString& polku, qint32 keyLohko, float pala,
                                                     QWidget* parent = nullptr);

    // Fills the dialog for the parcel without showing it; false as JaaLohko.
    bool tayta(const QString& polku, qint32 keyLohko, float pala);
    plans::JaaLohkoMalli& malli() { return malli_; }

    QLabel* lblNimi0;
    QLabel* lblNimi1;
    QLabel* lblPAla;
    QLineEdit* txtOsa1;
    QLineEdit* txtOsa2;
    std::array<QLineEdit*, plans::JaaLohkoMalli::NimiKenttia> txtUusiNimi{};
    QListWidget* lstKaikkiNaytteet;
    QListWidget* lstOsan1Naytteet;
    QListWidget* lstOsan2Naytteet;
    std::array<QPushButton*, 2> cmdSiirraNayte{};
    std::array<QPushButton*, 2> cmdPoistaNayte{};
    std::array<QPushButton*, 2> cmdMuutaPaanayte{};
    QPushButton* cmdSelaa;
    QPushButton* cmdLaskin;
    QPushButton* cmdOhje;
    QPushButton* cmdOK;
    QPushButton* Peruuta;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoOhjaimet();
    void kytke();
    void piirra();
    // The boxes the model may have changed, all but the one being typed into.
    void piirraKentat(const QLineEdit* paitsi = nullptr);
    void piirraLista(QListWidget* lista, plans::JaaLohkoMalli::Lista mika);
    QListWidget* lista(plans::JaaLohkoMalli::Lista mika) const;
    void kohdista();
    void cmdOK_Click();

    plans::JaaLohkoMalli malli_;
    bool piirretaan_ = false;
};
