#pragma once

#include "crops/KasvinsuojelutapahtumaMalli.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Kasvinsuojelutapahtuma": one substance row of a crop plan.
class frmKasvinsuojelutapahtuma : public QDialog {
    Q_OBJECT
public:
    explicit frmKasvinsuojelutapahtuma(QWidget* parent = nullptr);

    // The substances the open plan already uses for the crop table; none while
    // no plan tells them.
    static inline std::function<Kasvinsuojelurivit(const QString& taulu)> Entiset;

    // Shows the dialog for the row's values; the new values when accepted.
    static std::optional<KasvinsuojeluMalli::Aine> Tapahtuma(const QString& taulu, const KasvinsuojeluMalli::Aine& alku,
                                                             QWidget* parent = nullptr);

    QLineEdit* txtNimi;
    QLineEdit* txtMaara;
    QComboBox* cmbYksikko;
    QComboBox* cmbEntisetAineet;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

public slots:
    void reject() override;

private:
    void nayta();

    KasvinsuojelutapahtumaMalli malli_;
};
