#pragma once

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

#include "core/currency.h"

class QLabel;
class QLineEdit;
class TAmountEdit;
class TEPanel;
class TImage;
class TRadioGroup;
class TShape;
class TSpeedButton;

// The calculator window: two amount fields, every banknote and coin of both currencies with
// greyed overlays and count labels, the decimals choice, the copy buttons and the footer.
// Components carry their names as objectName ("ESk", "k5000", "le15", ...).
class TPl : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TPl)

public:
    static constexpr int kSkCount = 12;
    static constexpr int kEurCount = 15;

    explicit TPl(QWidget* parent = nullptr);

    // Opens a web address with the desktop; tests replace it so that no browser starts.
    using TUrlOpener = std::function<void(const QUrl&)>;
    static TUrlOpener SetUrlOpener(TUrlOpener opener);

    Currency Rate;

    void FormCreate();
    void Prepocet(TAmountEdit* sender);
    void UpdateBreakdown();
    void ShowSkCount(int n, QLabel* label);
    void ShowEurCount(int n, QLabel* label);
    void RGPropertiesChange(TRadioGroup* sender);
    void BSkClick(TSpeedButton* sender);
    void BEurClick(TSpeedButton* sender);
    void ESkClick(TAmountEdit* sender);
    void LLClick(QLabel* sender);

    TEPanel* EPanel1 = nullptr;
    QWidget* Panel1 = nullptr;
    TAmountEdit* ESk = nullptr;
    TAmountEdit* EEur = nullptr;
    TRadioGroup* RG = nullptr;
    TSpeedButton* BSk = nullptr;
    TSpeedButton* BEur = nullptr;
    QLineEdit* EClip = nullptr;
    TImage* Image3 = nullptr;
    QLabel* l0 = nullptr;
    QLabel* LL = nullptr;

    // By position, 1-based as in the denomination tables: index 0 is position 1.
    std::array<TImage*, kSkCount> SkPictures{};
    std::array<TImage*, kSkCount> SkOverlays{};
    std::array<QLabel*, kSkCount> SkLabels{};
    std::array<TImage*, kEurCount> EurPictures{};
    std::array<TImage*, kEurCount> EurOverlays{};
    std::array<QLabel*, kEurCount> EurLabels{};

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void CreateFooter();
    void CopyDisplayText(TAmountEdit* field);
    void DescribePicture(TImage* picture, const QString& face, std::int32_t count);

    static TUrlOpener& UrlOpener();

    bool m_centred = false;
};
