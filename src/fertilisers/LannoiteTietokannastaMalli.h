#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The state of the pick window "Tietokannan lannoitteet": the fertilisers of a
// catalogue database (the program folder's or the downloaded one), the one on
// show, and the one the user accepts. The window stays loaded between picks; a
// catalogue already read is not read, nor downloaded, again.
class LannoiteTietokannastaMalli {
public:
    enum Lahde : int { Ohjelmakansio = 0, Internet = 1 };

    // The read-only card of the fertiliser on show, as texts.
    struct Kortti {
        QString nimi;
        QString lyhenne;
        QString NPK;
        QString myyja;
        QString hinta;
        QString lblHintaPaivitetty;
        QString lannoitteenPvm;
        // N, P, K, B, Cu, Zn, Mn, Mg, Se, Ca, Cd, S.
        std::array<QString, 12> ravinteet;

        bool operator==(const Kortti&) const = default;
    };

    static inline const QString ValitseEnsin = "Valitse ensin lannoite listasta";
    static constexpr qint32 OhjeInternet = 9430;
    static constexpr qint32 OhjeOhjelmakansio = 9440;

    // Downloads the catalogue: its path (empty when nothing came) and its description.
    using Lataaja = std::function<QString(QString& seliteteksti)>;

    explicit LannoiteTietokannastaMalli(LannoiteTaulukkoTyyppi& tietokannanLannoitteet);

    // Readies the window for a pick from the source: the caption, the help
    // context and, unless that source is loaded already, the list (downloading
    // the Internet catalogue with `lataa`). False when nothing can be shown: the
    // download gave no file or the database could not be read (told by its reader).
    bool Valmistele(int viMistaHaetaan, const QString& ohjelmakansio, const Lataaja& lataa);

    // A row of the list picked: its fertiliser on the card.
    void NaytaLannoite(int listanRivi);
    // "Hyväksy" with the list's current row (-1 when none): true closes the window.
    bool Hyvaksy(int listanRivi);
    // "Hylkää".
    void Hylkaa() { valinta_ = -1; }
    // After the window closed: on acceptance the catalogue goes to
    // `TietokannanLannoitteet` and the chosen element's index is given.
    bool Tulos(int& riMatriisinIndeksi);
    // The window is unloaded: the next pick reads its catalogue again.
    void Pura() { ladattu_ = 0; }

    const QString& otsikko() const { return otsikko_; }
    qint32 ohjeaihe() const { return ohjeaihe_; }
    const QStringList& rivit() const { return rivit_; }
    const Kortti& kortti() const { return kortti_; }
    // The downloaded catalogue's description; empty for the program folder's.
    QString seliteteksti() const { return ladattu_ == 1 ? selite_ : QString(); }
    const LannoiteTaulukkoTyyppi& lannoitteet() const { return lannoitteet_; }

private:
    LannoiteTaulukkoTyyppi& tietokannanLannoitteet_;
    LannoiteTaulukkoTyyppi lannoitteet_;
    // 0 nothing, 1 the downloaded catalogue, 2 the program folder's.
    int ladattu_ = 0;
    QString selite_;
    int valinta_ = -1;
    QString otsikko_;
    qint32 ohjeaihe_ = OhjeOhjelmakansio;
    QStringList rivit_;
    Kortti kortti_;
};
