#pragma once

#include "engine/scene/object.h"
#include "game/game.h"

namespace game {

struct Result_Download {
  std::string Action;  ///< the asker's own tag
  bool Statuse = false;
  std::string Response_Txt, ErrorText;
};

struct Result_Task {
  std::string Name_task;
  bool IS_Content = false;      ///< a text is stored
  bool Is_new_Content = false;  ///< it came in this run
  std::string Content;
};

/// The base of whatever wants the answers of the two components below. They go to an object and all below it.
class RemoteTextReceiver : public Component {
 public:
  virtual void OnDownloadComplete(const Result_Download&) {}
  virtual void On_Result_Complete(const Result_Task&) {}
};

/// Fetches texts from the web, any number at a time.
class DownloadAll final : public Component {
 public:
  void Get_Url(std::string Url, std::string Action, Object& obj);

 private:
  static Routine GetTextFromWWW(std::string uri, std::string Action, Ref<Object> obj);
};

/// Keeps one text of the content server in the preference store. On every so many runs it asks for the text's version,
/// and fetches the text if that is newer. It needs a `DownloadAll` beside it.
class Get_Chek_Version final : public RemoteTextReceiver {
 public:
  /// Replies with what is stored in the end, new or old, online or not.
  void Get_Chek_Version_And_Downloadfile(std::string name, std::string version_url, int interval,
                                         std::string content_url, Object& obj);
  /// The same for a folder of the content server, replying to its own object.
  void run(std::string name, std::string_view folder);

  /// "-1" when there is none.
  static std::string Get_Content_Last_save_With_Name_Task(std::string_view name);
  /// Every `mazrab`-th run of that task asks the server from now on; 0 is never.
  static void Set_Mazrab_Chek_new(int mazrab, std::string_view name);
  /// Takes that interval from a field of a text, if it is there and a number.
  static void take_interval(const std::vector<std::string>& fields, std::size_t index, std::string_view name);

 private:
  void OnDownloadComplete(const Result_Download& Result) override;
  void Send_BroadCast_o(bool is_new);
  int Get_LastSave_version() const;

  std::string Name_Task, Url_Download_File;
  Ref<Object> obj_task;
  int v_now = -1;  ///< the server's version
};

}  // namespace game
