#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The previous year's memo and the autumn-manure note of the current parcel, in
// a window of their own beside the plan window. It only shows the texts; what is
// typed into it is not stored. While "Pidä ohjelmaikkunan päällä" is ticked the
// main window owns it, so it stays above the main window.
class frmEdVuodenMuistiinpano : public QWidget {
    Q_OBJECT
public:
    explicit frmEdVuodenMuistiinpano(QWidget& paaikkuna);
    ~frmEdVuodenMuistiinpano() override;

    // Puts the note and the memo in the window; with vbAsetaFocus also shows it
    // and applies the ownership setting.
    void AsetaIkkuna(const QString& vsLanta, const QString& vsMuistiinpano, bool vbAsetaFocus);
    // Replaces the memo text.
    void PaivitaMuistiinpano(const QString& vsMikaTeksti);

    QPlainTextEdit* txtSyyslanta;
    QPlainTextEdit* txtMuistiinpano;
    QPushButton* cmdSulje;
    QCheckBox* chkPaalimmaisena;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;

private:
    void asetaOmistaja();

    QPointer<QWidget> paaikkuna_;
};
