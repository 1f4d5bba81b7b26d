#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "P-tase historiatiedoissa": the realised years of one base parcel with each
// growing parcel's area, P balance and P-equalisation mark, newest first. The
// lines come from PTasehistoria; the window only shows them.
class frmPTase : public QDialog {
    Q_OBJECT
public:
    explicit frmPTase(QWidget* parent = nullptr);

    // Fills the window for the base parcel of the plan and shows it modally;
    // nothing is shown when the history has no lines for it (the user is told).
    static void NaytaTasetiedot(const QString& polku, const QString& vsPeruslohkonTunnus, QWidget* parent = nullptr);

    // Fills the list afresh; false, with the list empty, when there is nothing to show.
    bool tayta(const QString& polku, const QString& vsPeruslohkonTunnus);

    static constexpr int Ohjeaihe = 11140;
    // The texts whose widths make the list's columns.
    static const QStringList Sarakemallit;

    QWidget* picYlakehys;
    QLabel* lblPeruslohkonTunnus;
    QLabel* lblPeruslohkonNimi;
    QListWidget* lstToteutunut;
    QWidget* picAlakehys;
    QPushButton* cmdOK;
    QPushButton* cmdOhje;

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;

private:
    void asettele();
};
