#pragma once

#include "plandb/Kasviryhmat.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class QListWidget;
class QPushButton;
class frmLannoitus;

// "Valitse lohkot": lists the crops of a parcel list and selects the parcels of
// the crops the user picks. The rules are plans::ValitseLohkot; the dialog asks.
class frmValitseLohkot : public QDialog {
    Q_OBJECT
public:
    explicit frmValitseLohkot(const QStringList& kasvit, QWidget* parent = nullptr);

    // Over the plan window's parcel list, without reading the current parcel
    // again. True when the user chose "Valitse".
    static bool ValitseListanLohkot(frmLannoitus& ikkuna, bool pNaytaVapaat,
                                    std::optional<plandb::Kasviryhma> pVainRyhmasta = std::nullopt);
    // The same over a list of the caller's own, whose lines carry the parcel keys.
    static bool ValitseParametrilistanLohkot(QListWidget& rlstLohkolista, bool pNaytaVapaat,
                                             std::optional<plandb::Kasviryhma> pVainRyhmasta = std::nullopt,
                                             QWidget* parent = nullptr);
    // Among the parcels drawn on the current map (their keys in rcolLohkoJoukko):
    // on acceptance the keys become those of the chosen parcels linked to this map
    // and rcolSuodattimet the chosen crops. False, after telling, when no drawn
    // parcel is planned.
    static bool ValitseKartanLohkot(frmLannoitus& ikkuna, const QString& vsNykyisenKartan,
                                    QList<qint32>& rcolLohkoJoukko, QStringList& rcolSuodattimet);

    // The chosen crop lines.
    QStringList valitutKasvit() const;

    QListWidget* lstKasvilajit;
    QPushButton* cmdValitseKaikki;
    QPushButton* cmdPoistaValinnat;
    QPushButton* cmdKaanteisesti;
    QPushButton* cmdValitse;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

    // The dialog's help page, also for F1.
    static constexpr qint32 Ohjeaihe = 3024;
};
