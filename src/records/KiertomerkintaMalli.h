#pragma once

#include "common/TaytettyLuku.h"
#include "plandb/clsKiertoAlkio.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The entry dialog of the rotation window: one entry changed, or new entries of
// one type added in a series to one base parcel. Holds the dialog's fields as
// texts and its key rules; the dialog forwards each key and click here.
class KiertomerkintaMalli {
public:
    enum class Tila { Sarja, Muutos };
    // What "Hyväksy" (or "Lisää") came to; the field named gets the focus.
    enum class Tulos { VirheVuosi, VirheKasvi, Hyvaksytty, Lisatty, Epaonnistui };

    // A stored entry, for the rotation window's collection and list.
    using Lisays = std::function<void(const clsKiertoAlkio&)>;

    // Series mode: each "Lisää" stores a new entry of the type ("S" or "T")
    // under the base parcel and hands it to lisatty.
    void LisaaKiertojaSarjassa(const QString& vsTapahtumanTyyppi, const QString& vsDBPolku, qint32 vlPeruslohkonAvain,
                               Lisays lisatty);
    // Edit mode: the fields from the entry, the area and the balances as the
    // boxes show them (a balance whole, with its sign).
    void tayta(const clsKiertoAlkio& alkio);
    // Edit mode, accepted: the fields written back; the grass year and the
    // autumn-manure note, not shown, stay as they were. An area or balance box
    // left with the text it was filled with gives back the entry's own figure,
    // not the shorter one its text reads.
    void palauta(clsKiertoAlkio& alkio) const;

    Tila tila() const { return tila_; }
    const QString& tyyppi() const { return tyyppi_; }

    // "+1": a numeric year goes up by one; otherwise the user is told.
    void lisaaVuotta();
    // The growing parcel keeps its first character.
    void muutaKasvulohko(const QString& teksti);
    // A printable key typed into the area box: false when it is dropped; a comma
    // becomes a point.
    static bool alanMerkki(const QString& teksti, QChar& merkki);
    // A printable key typed into the crop box: dropped at 20 characters.
    static bool kasvinMerkki(const QString& teksti);
    // A printable key typed into a balance box (0 N, 1 P, 2 K): a fully
    // selected text is emptied first; digits pass, a sign only into an empty
    // box. A negative N is warned of but taken. False when dropped.
    static bool taseenMerkki(int laatikko, QString& teksti, bool kokoValittu, QChar merkki);

    Tulos cmdOK();

    QString txtVuosi;
    QString cmbKasvulohko = "A";
    QString txtPAla;
    QString cmbViljelykasvi;
    std::array<QString, 3> txtTase;
    QString cmbPTasemerkinta;
    QString txtMuistiinpano;

    // The crop list: the cereal, grass and other crops without the first
    // element of each and the last two of the other crops, unsorted.
    static QStringList Viljelykasvit(const QStringList& vilja, const QStringList& nurmi, const QStringList& muut);
    static QStringList PTasemerkinnat();
    static QStringList Kasvulohkot();

private:
    // The boxes' texts as they were filled from the entry, and the entry's figures behind them.
    common::TaytettyLuku ala_;
    std::array<common::TaytettyLuku, 3> taseet_;
    Tila tila_ = Tila::Muutos;
    QString tyyppi_;
    QString polku_;
    qint32 peruslohko_ = 0;
    Lisays lisatty_;
};
