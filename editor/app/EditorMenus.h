#pragma once
// The editor's three menus. Each appends itself to the menu bar with its title and items; the
// labels and help texts come from the language table (MenuLabel: never empty).

class wxMenuBar;

class MenuFile {
public:
    explicit MenuFile(wxMenuBar* menuBar) : m_menuBar(menuBar) {}
    void BuildMenu();

private:
    wxMenuBar* m_menuBar;
};

// File tools, zoom tools and player tools, each a check item, ticked.
class MenuView {
public:
    explicit MenuView(wxMenuBar* menuBar) : m_menuBar(menuBar) {}
    void BuildMenu();

private:
    wxMenuBar* m_menuBar;
};

class MenuHelpAbout {
public:
    explicit MenuHelpAbout(wxMenuBar* menuBar) : m_menuBar(menuBar) {}
    void BuildMenu();

private:
    wxMenuBar* m_menuBar;
};
