#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// A memo note to edit or to read.
class frmMuistio : public QDialog {
    Q_OBJECT
public:
    explicit frmMuistio(QWidget* parent = nullptr);

    // The edited memo when accepted, the memo as it was otherwise.
    static QString MuokkaaMuistilappua(const QString& entinenTeksti, QWidget* parent = nullptr);
    // Shows the memo read-only until closed.
    static void NaytaMuistilappu(const QString& teksti, QWidget* parent = nullptr);

    QPlainTextEdit* txtText;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
};
