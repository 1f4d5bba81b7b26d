#pragma once

#include "plandb/LohkoTietue.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <array>
#include <utility>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

// The window every read-only crop-plan view stands on: captioned
// "Lannoitussuunnitelma", the parcel's fertility-class icons, the memo button
// with its marker and "OK". The view describes its lines of text once (see
// `Tekstirivi`) and puts its figure grid below them; nothing on it can be
// changed.
class Suunnitelmanakyma : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3705;

    explicit Suunnitelmanakyma(QWidget* parent = nullptr);

    // The parcel's P, K, Cu, B, Mn, Zn and Mg class icons.
    void naytaViljavuuskuvat(const LohkoTietue& lohko);
    // The plan's memo, shown read-only by the memo button; the marker is
    // visible while there is one.
    void asetaMuistilappu(const QString& teksti);
    const QString& muistilappu() const { return muistilappu_; }

    std::array<QLabel*, 7> imgKuvake;
    QPushButton* cmdMuistilappu;
    QLabel* txtMuistilappuOn;
    QPushButton* cmdOk;

    // The lines every view has: the parcel, the crop, the manure and the
    // first two fertilisers. The view makes and lays them out from its table
    // of lines (see `Tekstirivi`) with its own.
    QLabel* lblLohko = nullptr;
    QLabel* lblKasvi = nullptr;
    QLabel* lblLanta = nullptr;
    QLabel* lblLannoite1 = nullptr;
    QLabel* lblLannoite2 = nullptr;

    enum class Rivitys { Yksirivinen, Rivittyva };

    // One line of a view's texts, for building the view and for filling it:
    // the caption, the view's label and the worked-out text that label shows,
    // and whether a long text wraps. A caption that depends on the plan is a
    // label of the view too, filled from its own text.
    template <class Nakyma, class Tekstit> struct Tekstirivi {
        const char* otsikko;
        QLabel* Nakyma::*kentta;
        QString Tekstit::*teksti;
        Rivitys rivitys = Rivitys::Yksirivinen;
        QLabel* Nakyma::*otsikkokentta = nullptr;
        QString Tekstit::*otsikonTeksti = nullptr;
    };

protected:
    // Makes the labels of the view's text lines `rivit` and lays them out,
    // with the figure grid `luvut` below them.
    template <class Nakyma, class Rivit> void asettele(Nakyma& nakyma, const Rivit& rivit, QGridLayout* luvut)
    {
        QList<std::pair<QLabel*, QLabel*>> parit;
        for (const auto& rivi : rivit) {
            QLabel* otsikko = new QLabel(rivi.otsikko);
            if (rivi.otsikkokentta) {
                otsikko->setTextFormat(Qt::PlainText);
                nakyma.*rivi.otsikkokentta = otsikko;
            }
            QLabel* teksti = nakyma.*rivi.kentta = new QLabel;
            teksti->setWordWrap(rivi.rivitys == Rivitys::Rivittyva);
            parit.append(std::pair{otsikko, teksti});
        }
        asetteleRuudukot(tekstirivit(parit), luvut);
    }

    // The plan's texts into the lines `rivit`, the parcel's icons and the
    // plan's memo.
    template <class Nakyma, class Rivit, class Tekstit>
    void naytaSuunnitelma(Nakyma& nakyma, const Rivit& rivit, const Tekstit& tekstit, const LohkoTietue& lohko,
                          const QString& muistilappu)
    {
        for (const auto& rivi : rivit) {
            (nakyma.*rivi.kentta)->setText(tekstit.*rivi.teksti);
            if (rivi.otsikkokentta)
                (nakyma.*rivi.otsikkokentta)->setText(tekstit.*rivi.otsikonTeksti);
        }
        naytaViljavuuskuvat(lohko);
        asetaMuistilappu(muistilappu);
    }

    // A view of `Nakyma` filled by its `tayta` from `tietueet`, shown modally
    // until "OK" or the close box.
    template <class Nakyma, class... Parametrit, class... Tietueet>
    static void naytaModaalisti(QWidget* parent, void (Nakyma::*tayta)(Parametrit...), const Tietueet&... tietueet)
    {
        Nakyma nakyma(parent);
        (nakyma.*tayta)(tietueet...);
        nakyma.exec();
    }

    // Sized to what the view put in and centred in the work area whenever shown.
    void showEvent(QShowEvent* tapahtuma) override;

private:
    // The captions in the first column and the view's texts beside them; the
    // texts come from the user and the catalogue, so never read as markup.
    static QGridLayout* tekstirivit(const QList<std::pair<QLabel*, QLabel*>>& rivit);
    void asetteleRuudukot(QGridLayout* tekstit, QGridLayout* luvut);

    QVBoxLayout* sisalto_;
    QString muistilappu_;
};
