#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QRadioButton;
class clsColLanta;

// "Poista lannan levityskerta": one spreading of the parcel picked and removed.
class frmPoistaLanta : public QDialog {
    Q_OBJECT
public:
    explicit frmPoistaLanta(QWidget* parent = nullptr);

    // Asks modally which of the current parcel's spreadings to remove; its
    // position (from 1), or 0 when nothing was removed.
    static qint16 NaytaPoistaLanta(QWidget* parent = nullptr);
    // A row per spreading of the set, which "Hyväksy" removes from.
    void Valmistele(clsColLanta& lannat, const QStringList& levitystavat);
    qint16 tulos() const { return tulos_; }

    QList<QRadioButton*> optPoista;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void cmdHyvaksy_Click();

    clsColLanta* lannat_ = nullptr;
    qint16 tulos_ = 0;
};
