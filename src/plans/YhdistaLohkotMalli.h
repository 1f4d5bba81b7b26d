#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plans/NaytelistanRivit.h"

#include <QList>
#include <QSet>
#include <QString>
#include <array>

namespace plans {

// The merge dialog without its window: the two parcels, their samples apart and
// together, the carried-over nutrients as the area-weighted mean of the two, the
// checks of "Hyväksy" and the merged parcel built into the program state.
class YhdistaLohkotMalli {
public:
    // What the dialog shows of one parcel.
    struct Lohko {
        qint32 avain = 0;
        QString nimi, peruslohko, kasvulohko;
        double ala = 0;
        qint32 n = 0, p = 0, k = 0, ympN = 0, ympP = 0; // the stored values with the sign turned
        QString kalkittu, hivenet;                      // "Ei merkintää" when blank
        QString muistiinpano, edVuodenMuistiinpano;
    };

    // The second parcel's order numbers are lifted by this much in the combined set.
    static constexpr qint32 Lohkon2Lisa = 1000000;
    static constexpr qint32 Ohjeaihe = 3470;

    // Reads both parcels and their samples and computes the balances; false when a
    // read failed (told by the reader). The program's sample set ends holding
    // the second parcel's samples.
    bool avaa(const QString& polku, qint32 avain1, qint32 avain2);

    const std::array<Lohko, 2>& lohkot() const { return lohkot_; }
    // "Nimi;2,000 ha" for the choice of the kept parcel.
    QString vaihtoehto(int i) const;
    // The info button's text of parcel i: its ledger's liming and trace-element years.
    QString historiatiedot(int i) const;

    const clsColLohkonNaytteet& naytteet(int i) const { return naytteet_[i]; }
    const clsColLohkonNaytteet& yhdistetyt() const { return yhdistetyt_; }
    // The combined samples' lines ("Lohkolta 1: # 1.  Kartalla nro:5"), each with
    // its order number in the combined set.
    QList<NaytelistanRivi> naytelista() const;

    // "Laske": the means into pubTase* and the three boxes; two zero areas give
    // the program-error box and "?" in the boxes.
    void LaskeSiirtyvatRavinteet();
    // The three boxes: 0 aid N, 1 aid P, 2 K.
    std::array<QString, 3> txtSiirtyvat;
    // A key typed into box i whose text (emptied first when wholly selected) is
    // given: the key to let through or 0 (refused, with a beep).
    int siirtyvaNappain(int i, const QString& teksti, int nappain) const;
    // Leaving box i writes its value as "+0;-0;0".
    void poistuSiirtyvasta(int i);
    // The rule of the three boxes.
    static common::Syottosaanto siirtyvanSaanto();
    // The merged area as the parcel's area box of the soil-test card shows it.
    QString yhdistettyAla() const;

    // "Tee päänäyte" on the list line (-1 for none); false after a message.
    bool teePaanayte(int rivi);

    // The names, ids and choice as the window holds them.
    QString txtUusiNimi;
    std::array<QString, 2> txtTunnus;
    int valittuLohko = 0; // optLohko

    // "Hyväksy": the checks in order, with the lines chosen in the sample list;
    // true when the user accepted. Then the results are set. The merged area,
    // bound for the parcel's area box, and the three boxes, which "Laske" may
    // have filled, are judged by their boxes' rules as typed figures are.
    bool TarkistaYhdistaminen(const QList<int>& valitutRivit);
    // After acceptance: the results and the merged parcel into the program state
    // (the current-parcel record and its samples). False when no sample is left,
    // the kept parcel cannot be read again or its main sample is missing.
    bool MuodostaYhdistettyLohko(const QList<int>& valitutRivit);

    qint32 pubJaava = 0;
    qint32 pubPoistettava = 0;
    QString pubUusiNimi, pubUusiPeruslohko, pubUusiKasvulohko;
    double pubUusiAla = 0;
    qint32 pubTaseN = 0, pubTaseP = 0, pubTaseK = 0, pubTaseYmpN = 0, pubTaseYmpP = 0;

private:
    QString polku_;
    std::array<Lohko, 2> lohkot_;
    std::array<clsColLohkonNaytteet, 2> naytteet_;
    clsColLohkonNaytteet yhdistetyt_;
};

} // namespace plans
