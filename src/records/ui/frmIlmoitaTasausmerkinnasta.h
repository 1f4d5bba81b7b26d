#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The advice shown when the user starts the P-equalisation period on a growing
// parcel: the P balance is followed per base parcel, so the other growing
// parcels of it that have not started the period are listed here to start it too.
class frmIlmoitaTasausmerkinnasta : public QDialog {
    Q_OBJECT
public:
    explicit frmIlmoitaTasausmerkinnasta(QWidget* parent = nullptr);

    // Lists the parcels, one row each (numbered from 1, then the growing-parcel
    // id, base-parcel id and mark), and shows the window modally.
    static void NaytaKehoitus(const QStringList& kasvulohkot, const QStringList& peruslohkot,
                              const QStringList& merkinnat, QWidget* parent = nullptr);

    static constexpr int Ohjeaihe = 4400;
    static const QStringList Selitteet;

    QLabel* lblSelite[2];
    QTreeWidget* lswLohkot;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void tayta(const QStringList& kasvulohkot, const QStringList& peruslohkot, const QStringList& merkinnat);
};
