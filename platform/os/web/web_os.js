// The page's side of the web's share sheet and photo album (web_share_sheet.cpp, download_album.cpp), as
// an emscripten JS library: a file handed over as bytes is shared through the Web Share API with its text
// where the browser can share files, and otherwise downloaded under its name.
mergeInto(LibraryManager.library, {
  $KelvaroWebOs: {
    answers: {},  // share number -> 1 shared, 0 not shared; absent while the share sheet is open
    nextShare: 1,

    file: function(bytes, length, name, type) {
      var copy = HEAPU8.slice(bytes, bytes + length);
      return new File([copy], UTF8ToString(name), {type: UTF8ToString(type)});
    },

    download: function(file) {
      var url = URL.createObjectURL(file);
      var link = document.createElement('a');
      link.href = url;
      link.download = file.name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The browser has taken the file once the click is handled; the address is not needed after.
      setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    },
  },

  // Downloads the bytes as a file of that name and type; 1 when the download was handed to the browser.
  kelvaro_web_download__deps: ['$KelvaroWebOs'],
  kelvaro_web_download: function(bytes, length, name, type) {
    try {
      KelvaroWebOs.download(KelvaroWebOs.file(bytes, length, name, type));
      return 1;
    } catch (error) {
      console.warn('Download: ' + error.message);
      return 0;
    }
  },

  // Starts a share of the file and the text; gives the share's number for kelvaro_web_share_answer.
  kelvaro_web_share__deps: ['$KelvaroWebOs'],
  kelvaro_web_share: function(bytes, length, name, type, text) {
    var os = KelvaroWebOs;
    var number = os.nextShare++;
    var file = os.file(bytes, length, name, type);
    var message = UTF8ToString(text);
    var data = {files: [file], text: message};
    var canShare = typeof navigator !== 'undefined' && typeof navigator.share === 'function' &&
                   typeof navigator.canShare === 'function' && navigator.canShare({files: [file]});
    if (!canShare) {
      try {
        os.download(file);
        os.answers[number] = 1;
      } catch (error) {
        console.warn('Share: the download failed: ' + error.message);
        os.answers[number] = 0;
      }
      return number;
    }
    navigator.share(data).then(function() {
      os.answers[number] = 1;
    }, function(error) {
      // AbortError: the user closed the sheet. Anything else is logged; the picture is not lost, it
      // stays in the data folder.
      if (error.name !== 'AbortError') console.warn('Share: ' + error.message);
      os.answers[number] = 0;
    });
    return number;
  },

  // -1 while the share is open, then 1 (shared) or 0 (not) once, after which the number is forgotten.
  kelvaro_web_share_answer__deps: ['$KelvaroWebOs'],
  kelvaro_web_share_answer: function(number) {
    var answer = KelvaroWebOs.answers[number];
    if (answer === undefined) return -1;
    delete KelvaroWebOs.answers[number];
    return answer;
  },
});
