#pragma once

#include "common/Syottosaanto.h"
#include "common/TaytettyLuku.h"
#include "crops/KasvinsuojeluMalli.h"

#include <QStringList>

// "Kasvinsuojelutapahtuma": one substance with its amount per hectare, typed or
// taken from the substances the plan already uses for the same crop table.
class KasvinsuojelutapahtumaMalli {
public:
    static inline const QString Otsikko = "Kasvinsuojelutapahtuma";
    static constexpr qint32 Ohjeaihe = 4125;
    static inline const QStringList Yksikot{"kg/ha", "l/ha", "g/ha"};
    static inline const QString AnnaNimi = "Anna kasvinsuojeluaineen nimi.";
    static inline const QString AnnaMaara = "Anna kasvinsuojeluaineen määrä kelvollisena lukuna.";
    static inline const QString ValitseYksikkoListasta = "Valitse listasta määrän yksikkö.";

    // What the name and the amount boxes take.
    static common::Syottosaanto NimenSaanto() { return common::nimi(40); }
    static common::Syottosaanto MaaranSaanto() { return common::desimaali(8, 99999); }

    // Starts a showing for the row's values; the earlier substances are the
    // distinct ones of the plan's rows.
    void Aloita(const Kasvinsuojelurivit& entiset, const KasvinsuojeluMalli::Aine& alku);

    QStringList entisetAineet() const;
    const QString& txtNimi() const { return txtNimi_; }
    const QString& txtMaara() const { return txtMaara_; }
    // -1 while no unit is chosen.
    int yksikko() const { return yksikko_; }
    void MuutaNimi(const QString& teksti) { txtNimi_ = teksti; }
    void MuutaMaara(const QString& teksti) { txtMaara_ = teksti; }
    void ValitseYksikko(int i) { yksikko_ = i >= 0 && i < Yksikot.size() ? i : -1; }
    void ValitseEntinen(int i);

    // "Hyväksy": true when the row passed its checks and the dialog closes. An
    // amount an earlier substance filled is judged by the box's rule as a
    // typed one; the row's own amount, untouched, is taken as it is.
    bool Hyvaksy();
    void Hylkaa() { hyvaksytty_ = false; }
    bool hyvaksytty() const { return hyvaksytty_; }
    // The accepted row, the unit in its short form; an amount whose box still
    // shows what it was filled with keeps every digit of the figure.
    KasvinsuojeluMalli::Aine tulos() const;

    // The amount typed with a comma or a point as the decimal sign.
    static std::optional<double> Maara(const QString& teksti);

private:
    void asetaAine(const KasvinsuojeluMalli::Aine& aine, bool oma);
    static double lueMaara(const QString& teksti) { return Maara(teksti).value_or(0); }

    Kasvinsuojelurivit entiset_;
    QString txtNimi_;
    QString txtMaara_;
    // The figure behind the amount box's text, and whether it is the row's own.
    common::TaytettyLuku maara_;
    bool omaMaara_ = false;
    int yksikko_ = -1;
    bool hyvaksytty_ = false;
};
