#pragma once

#include "soil/KalkinMuutosMalli.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Kalkkilajien muutos": the lime types of a database, the user's own ones
// added, changed and deleted. The window moves values between its controls and
// the model, which holds the rules.
class frmKalkinMuutos : public QDialog {
    Q_OBJECT
public:
    explicit frmKalkinMuutos(QWidget* parent = nullptr);

    // Opens the editor modally on the KALKKILAJIT of the database; nothing is
    // shown when the table cannot be read.
    static void AvaaKalkkinimet(const QString& polku, bool poistoSallittu, QWidget* parent = nullptr);
    // The same steps without the modal loop: false when the table cannot be read.
    bool Valmistele(const QString& polku, bool poistoSallittu);

    QListWidget* lstKalkki;
    QGroupBox* fraTiedot;
    QLineEdit* txtNimi;
    QLineEdit* txtKorjauskerroin;
    QLabel* lblKorjauskerroin;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* cmdLisaa;
    QPushButton* cmdMuuta;
    QPushButton* cmdPoista;
    QPushButton* cmdOK;
    QPushButton* cmdOhje;

    const KalkinMuutosMalli& malli() const { return malli_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void taytaLista();
    void naytaKentat();
    void naytaTila();
    void lstKalkki_Click(int rivi);
    void cmdMuuta_Click(bool painikkeesta);
    void cmdLisaa_Click();
    void txtKorjauskerroin_LostFocus();
    void cmdHyvaksy_Click();
    void cmdHylkaa_Click();
    void cmdPoista_Click();

    KalkinMuutosMalli malli_;
    bool taytetaan_ = false;
};
