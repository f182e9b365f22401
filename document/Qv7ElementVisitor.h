#pragma once
// Qv7ElementVisitor: the visitor of the chord document tree. Each element's Accept calls the
// overload of its own class once; a visitor that needs the children walks them itself.

class VerseQv7Element;
class LyricsQv7Element;
class NameQv7Element;
class IdQv7Element;
class TimestampQv7Element;
class ChordQv7Element;
class DocumentQv7Element;

class Qv7ElementVisitor {
public:
    virtual ~Qv7ElementVisitor();

    virtual void Visit(VerseQv7Element& element) = 0;
    virtual void Visit(LyricsQv7Element& element) = 0;
    virtual void Visit(NameQv7Element& element) = 0;
    virtual void Visit(IdQv7Element& element) = 0;
    virtual void Visit(TimestampQv7Element& element) = 0;
    virtual void Visit(ChordQv7Element& element) = 0;
    virtual void Visit(DocumentQv7Element& element) = 0;
};
