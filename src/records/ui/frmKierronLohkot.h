#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Peruslohkot": the name and id of a base parcel taken into the rotation, typed
// or picked from the base parcels of the plan's parcels.
class frmKierronLohkot : public QDialog {
    Q_OBJECT
public:
    explicit frmKierronLohkot(QWidget* parent = nullptr);

    // Asks modally, starting from the given texts; true when the user accepted,
    // and then the two hold the new name and id. False, both unchanged, when
    // cancelled or when the pick list could not be read.
    static bool AnnaPeruslohkonNimi(QWidget* parent, const QString& vsTietokanta, QString& rsPeruslohkonNimi,
                                    QString& rsPeruslohkonTunnus);

    QLineEdit* txtPeruslohkonNimi;
    QLineEdit* txtPeruslohkonTunnus;
    QListWidget* lstValmiitLohkot;
    QPushButton* cmdLisaaLohko;
    QPushButton* cmdPeruuta;

public slots:
    void accept() override;
};
