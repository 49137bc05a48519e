#pragma once
// Something that answers commands: a view, a document, a frame or the application.

// The state of a command's menu items and buttons, filled in by its handler.
struct CmdUI {
    bool enabled = true;
    bool checkable = false;
    bool checked = false;

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on) { checkable = true; checked = on; }
    // Drawn as a radio mark where the items share an exclusive action group.
    void SetRadio(bool on) { SetCheck(on); }
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when this target handles `id`. Without `ui` it carries the command out;
    // with `ui` it only fills in the command's state.
    virtual bool OnCmdMsg(int id, CmdUI* ui) = 0;
};
