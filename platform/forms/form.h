#pragma once
// A form: one top-level window of the program. Constructing it is its load and
// leaves it hidden. Handlers are virtual and carry the names of the events.

#include "platform/forms/units.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace forms {

// Form_QueryUnload's unloadMode: how the unload was asked for.
constexpr int kUnloadFromControlMenu = 0; // the window manager's close, or the window destroyed from outside
constexpr int kUnloadFromCode = 1;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once per load: at the first use after construction or after an unload.
    void load();
    bool isLoaded() const { return loaded_; }
    // QueryUnload then Unload; either may cancel. Returns true when the form was
    // unloaded (hidden, to be loaded afresh at its next use).
    bool unload(int unloadMode = kUnloadFromCode);

    // Outer geometry in twips (the forms are borderless, so outer and client agree).
    int left() const;
    int top() const;
    int widthTw() const;
    int heightTw() const;
    int scaleWidth() const { return pxToTwips(width()); }
    int scaleHeight() const { return pxToTwips(height()); }
    void setLeft(int v) { moveTw(v, top(), widthTw(), heightTw()); }
    void setTop(int v) { moveTw(left(), v, widthTw(), heightTw()); }
    void setWidth(int v) { moveTw(left(), top(), v, heightTw()); }
    void setHeight(int v) { moveTw(left(), top(), widthTw(), v); }
    void moveTw(int l, int t, int w, int h);

    bool borderless() const { return borderless_; }
    void setBorderless(bool on);
    bool topmost() const { return topmost_; }
    void setTopmost(bool on);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    QString tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    quint32 backColor() const { return back_; }
    void setBackColor(quint32 bgr);
    bool shown() const { return !isHidden(); }

    // Used by the tracker and the key preview.
    void raiseActivate();
    void raiseDeactivate();
    bool previewKey(QKeyEvent* e);

    // A show after another program destroyed the window makes a new one.
    void setVisible(bool visible) override;
    // Another program destroyed the window: to the user, the window manager's close.
    void windowDestroyedFromOutside();
    // A window with no minimise button of its own: minimised from outside, it is
    // closed as from outside, so it is not lost from view with no way back.
    void setMinimizeCloses(bool on) { minimizeCloses_ = on; }

signals:
    void activated();
    void deactivated();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_MouseDown(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_MouseUp(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_MouseMove(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void reportResize();
    void applyFlags();

    bool loaded_ = false;
    bool loading_ = false;
    bool reflagging_ = false;
    bool borderless_ = false;
    bool topmost_ = false;
    bool keyPreview_ = false;
    bool minimizeCloses_ = false;
    QString tag_;
    quint32 back_ = 0xF0F0F0;
    QSize reportedSize_;
    QRect tw_;
    QRect px_;
    bool twSet_ = false;
    bool windowGone_ = false; // Qt still holds a window that no longer exists
};

} // namespace forms
