#pragma once

#include "plandb/LohkoTietue.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <array>
#include <utility>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

// The window every read-only crop-plan view stands on: captioned
// "Lannoitussuunnitelma", the parcel's fertility-class icons, the memo button
// with its marker and "OK". The view puts its own labels into `sisalto()`;
// nothing on it can be changed.
class Suunnitelmanakyma : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3705;

    explicit Suunnitelmanakyma(QWidget* parent = nullptr);

    // The parcel's P, K, Cu, B, Mn, Zn and Mg class icons.
    void naytaViljavuuskuvat(const LohkoTietue& lohko);
    // The plan's memo, shown read-only by the memo button; the marker is
    // visible while there is one.
    void asetaMuistilappu(const QString& teksti);
    const QString& muistilappu() const { return muistilappu_; }

    std::array<QLabel*, 7> imgKuvake;
    QPushButton* cmdMuistilappu;
    QLabel* txtMuistilappuOn;
    QPushButton* cmdOk;

protected:
    QVBoxLayout* sisalto() const { return sisalto_; }
    // The captions in the first column and the view's texts beside them; the
    // texts come from the user and the catalogue, so never read as markup.
    static QGridLayout* tekstirivit(const QList<std::pair<QLabel*, QLabel*>>& rivit);
    // One row of the figure grid: its caption and its figures, in the columns
    // given or else from the first column on.
    struct Lukurivi {
        QString otsikko;
        QList<QLabel*> luvut;
        QList<int> sarakkeet = {};
    };
    // The figures under their column heads, a caption before each row.
    static QGridLayout* lukuruudukko(const QList<QLabel*>& sarakeotsikot, const QList<Lukurivi>& rivit);
    // The labels of one row of figures, right-aligned.
    template <std::size_t N> static void luoLuvut(std::array<QLabel*, N>& luvut)
    {
        for (QLabel*& luku : luvut)
            luku = uusiLuku();
    }
    template <std::size_t N>
    static void naytaLuvut(const std::array<QLabel*, N>& luvut, const std::array<QString, N>& tekstit)
    {
        for (std::size_t i = 0; i < N; ++i)
            luvut[i]->setText(tekstit[i]);
    }
    // Sized to what the view put in and centred in the work area whenever shown.
    void showEvent(QShowEvent* tapahtuma) override;

private:
    static QLabel* uusiLuku();

    QVBoxLayout* sisalto_;
    QString muistilappu_;
};
