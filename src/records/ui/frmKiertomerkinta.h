#pragma once

#include "records/KiertomerkintaMalli.h"

#include <QDialog>
#include <array>

class KiertoMalli;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Merkintä": one entry of the rotation history, changed, or new entries of one
// type added in a series. The fields and their key rules are in the model.
class frmKiertomerkinta : public QDialog {
    Q_OBJECT
public:
    explicit frmKiertomerkinta(QWidget* parent = nullptr);

    // Series mode over the rotation window: each "Lisää" stores an entry, hands
    // it to the window's model and calls paivita; "Sulje" ends the series. The
    // dialog takes the colour, and its top is at ylareuna (screen pixels); for
    // "T" its left edge is the window's, for "S" its right edge.
    static void LisaaKiertojaSarjassa(QWidget& kiertoikkuna, KiertoMalli& kierrot, const QString& vsTapahtumanTyyppi,
                                      qint32 vlPeruslohkonAvain, const QColor& vlTaustanVari, int ylareuna,
                                      const std::function<void()>& paivita);
    // Edit mode: shows the entry; when accepted the fields are written back
    // into it and the result is true.
    static bool PalautaMerkinta(QWidget* parent, clsKiertoAlkio& robjKiertoalkio, const QColor& vari);

    QLineEdit* txtVuosi;
    QPushButton* cmdLisaaVuotta;
    QComboBox* cmbKasvulohko;
    QLineEdit* txtPAla;
    QComboBox* cmbViljelykasvi;
    std::array<QLineEdit*, 3> txtTase;
    QComboBox* cmbPTasemerkinta;
    QPlainTextEdit* txtMuistiinpano;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

    KiertomerkintaMalli& malli() { return malli_; }

public slots:
    void accept() override;

private:
    void lueKentat();
    void naytaKentat();
    void asetaVari(const QColor& vari);

    KiertomerkintaMalli malli_;
};
