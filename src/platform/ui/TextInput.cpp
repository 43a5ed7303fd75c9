/*
 * Edits a UTF-8 string around a byte caret that moves by whole code points, so an edit does not
 * split one in valid text. Typed text and keys change text_ and then notify through Changed;
 * LateUpdate copies the result to the labels. Focus lives in the EventSystem, and ending an edit
 * goes through deselection before onEndEdit fires.
 */
#include "platform/ui/TextInput.h"

#include <SDL_keycode.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
// UTF-8 trailing bytes have the form 10xxxxxx; counting all the others counts code points.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// The first `limit` code points of `s`.
std::string_view CutToCodePoints(std::string_view s, size_t limit) {
  // For "aéb" and limit 2, the b at byte 3 starts the third code point, so the first 3 bytes are
  // kept.
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if (!IsContinuation(static_cast<unsigned char>(s[i])) && n++ == limit) return s.substr(0, i);
  return s;
}

size_t PrevBoundary(const std::string& s, size_t i) {
  if (i == 0) return 0;
  // Steps back at least one byte, then over trailing bytes: from the end of "é" (2) it lands on 0.
  do --i;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i])));
  return i;
}

size_t NextBoundary(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  do ++i;
  while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i])));
  return i;
}
}  // namespace

bool TextInput::isFocused() const { return EventSystem::Selected() == this; }

void TextInput::SetText(std::string value) {
  if (characterLimit > 0) value = std::string(CutToCodePoints(value, characterLimit));
  // Moves even when the text is unchanged, and before Changed, so listeners see a caret that fits
  // the new text.
  caret_ = value.size();
  if (value == text_) return;
  text_ = std::move(value);
  Changed();
}

void TextInput::Insert(std::string_view utf8) {
  if (!IsInteractable()) return;
  std::string_view add = utf8;
  if (characterLimit > 0) {
    // Tested first because the unsigned subtraction would wrap for a text already over the limit;
    // limit 5 with 3 code points leaves room for 2.
    size_t room = CodePoints(text_) >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - CodePoints(text_);
    add = CutToCodePoints(add, room);
  }
  if (add.empty()) return;
  text_.insert(caret_, add);
  caret_ += add.size();
  Changed();
}

void TextInput::HandleKey(int key) {
  switch (key) {
    case SDLK_BACKSPACE:
      if (caret_ > 0) {
        size_t from = PrevBoundary(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        Changed();
      }
      break;
    case SDLK_DELETE:
      if (caret_ < text_.size()) {
        text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
        Changed();
      }
      break;
    case SDLK_LEFT:
      caret_ = PrevBoundary(text_, caret_);
      break;
    case SDLK_RIGHT:
      caret_ = NextBoundary(text_, caret_);
      break;
    case SDLK_HOME:
      caret_ = 0;
      break;
    case SDLK_END:
      caret_ = text_.size();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      EventSystem::Select(nullptr);
      break;
    default:
      break;
  }
}

// Works in two passes: while the field is selected it only deselects, and the call that follows
// fires onEndEdit, so listeners are not told twice.
void TextInput::EndEdit() {
  if (EventSystem::Selected() == this) {
    EventSystem::Select(nullptr);  // comes back here once deselected
    return;
  }
  onEndEdit.Invoke(text_);
}

void TextInput::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  // The caret goes to the end wherever the tap landed.
  caret_ = text_.size();
  EventSystem::Select(this);
}

void TextInput::LateUpdate() {
  Selectable::LateUpdate();
  if (Text* t = textComponent.get()) {
    t->text = text_;
    t->richText = false;  // typed '<' must show as typed
  }
  if (Text* p = placeholder.get()) p->sceneObject().SetActive(text_.empty());
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  // Ends an edit in progress, so a disabled field does not stay the selected one.
  if (EventSystem::Selected() == this) EventSystem::Select(nullptr);
}

void TextInput::Changed() { onValueChanged.Invoke(text_); }

}  // namespace engine
