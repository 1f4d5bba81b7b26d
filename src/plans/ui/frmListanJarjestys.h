#pragma once

#include "plandb/LohkoTietue.h"
#include "plans/ListanJarjestys.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Listausjärjestys": gives parcels listing numbers 1 to 99 so that they come
// first in the plan window's list, in number order. The window shows the model's
// two lists and forwards each click to it.
class frmListanJarjestys : public QDialog {
    Q_OBJECT
public:
    frmListanJarjestys(plans::ListanJarjestysMalli& malli, QWidget* parent = nullptr);

    // The command on a plan: the dialog over its parcels and the store when
    // accepted. Empty when the plan has no parcels or the user cancelled; false
    // after a failure; true when the numbers were stored. The current parcel's
    // record takes its new number.
    static std::optional<bool> AsetaJarjestys(const QString& polku, LohkoTietue& nykyinen, QWidget* parent);

    QListWidget* lstVapaat;
    QListWidget* lstValmiit;
    QLineEdit* txtNumero;
    QCheckBox* chkPlus;
    QPushButton* cmdValmiisiin; // ">>"
    QPushButton* cmdVapaisiin;  // "<<"
    QPushButton* cmdMuuta;
    QPushButton* cmdNumeroi; // "Juoksevasti"
    QPushButton* cmdPlus;    // "+1"
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

    // The dialog's help page, also for F1.
    static constexpr qint32 Ohjeaihe = 3022;

private:
    // Runs a command of the model on what the boxes hold, then shows its state.
    template <class Komento> auto komento(Komento&& k);
    void nayta();
    void naytaLista(QListWidget& lista, const QList<plans::ListanJarjestysMalli::Rivi>& rivit);
    void lueValinnat(QListWidget& lista, plans::ListanJarjestysMalli::Lista kumpi);

    plans::ListanJarjestysMalli& malli_;
    bool naytetaan_ = false;
};
