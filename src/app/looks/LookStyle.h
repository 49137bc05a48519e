#pragma once
// One application look as a Qt style: Fusion for everything the look leaves alone,
// and the look's own drawing of the bars, menus, highlights, tooltips, panes' borders
// and the document tabs (slanted, in their automatic colours). Its palette is the
// one the application's windows and dialogs take while the look is in use.
#include "app/looks/LookScheme.h"

#include <QProxyStyle>

class LookStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit LookStyle(const LookScheme& scheme);

    const LookScheme& Scheme() const { return m_scheme; }

    QPalette standardPalette() const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;

private:
    // Under the menu bar and beside the toolbars' boxes.
    const Fill& Dock() const;
    void DrawHighlight(QPainter* painter, const QRect& rect, const Fill& fill,
                       const QColor& border) const;
    void DrawBevel(QPainter* painter, const QRect& rect, bool sunken) const;
    void DrawMenuItem(const QStyleOption* option, QPainter* painter) const;
    void DrawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawMenuPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawToolButtonPanel(const QStyleOption* option, QPainter* painter) const;
    void DrawGripper(const QStyleOption* option, QPainter* painter) const;
    void DrawToolBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawTabShape(const QStyleOption* option, QPainter* painter) const;
    void DrawTabBarBase(const QStyleOption* option, QPainter* painter) const;
    void DrawTabClose(const QStyleOption* option, QPainter* painter) const;
    void DrawPaneFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    LookScheme m_scheme;
};
