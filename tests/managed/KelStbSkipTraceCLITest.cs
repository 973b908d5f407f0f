// A managed host's standard output: the trace of skipped elements appears only with KELSTB_TRACE=1. The
// variable is read once per process, so the C# example host runs as a child process on a document whose
// walls the library skips.
using System;
using System.Diagnostics;
using System.IO;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class SkipTrace : FolderFixture {
  // The example host's standard output on the document; null removes the variable from its environment.
  private string RunExampleHost(string trace) {
    string document = TestFiles.Write(m_folder, "walls.stb",
        "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"p\" app_name=\"a\"/><StbModel>" +
        "<StbWalls><StbWall id=\"1\" name=\"W1\"/></StbWalls></StbModel></ST_BRIDGE>");
    string host = Path.Combine(Path.GetDirectoryName(typeof(SkipTrace).Assembly.Location), "stb_example_cli.exe");
    Assert.IsTrue(File.Exists(host), host);
    var start = new ProcessStartInfo(Process.GetCurrentProcess().MainModule.FileName,
                                     "\"" + host + "\" \"" + document + "\"");
    start.UseShellExecute = false;
    start.RedirectStandardOutput = true;
    start.StandardOutputEncoding = new UTF8Encoding(false);
    start.EnvironmentVariables.Remove("KELSTB_TRACE");
    if (trace != null) start.EnvironmentVariables["KELSTB_TRACE"] = trace;
    using (Process child = Process.Start(start)) {
      string output = child.StandardOutput.ReadToEnd();
      child.WaitForExit();
      Assert.AreEqual(0, child.ExitCode, output);
      return output;
    }
  }

  [Test]
  public void StandardOutputCarriesTheTraceOnlyWhenAsked() {
    var cases = new[] {
      new { trace = (string)null, shown = false },
      new { trace = "0", shown = false },
      new { trace = "1", shown = true },
    };
    foreach (var c in cases) {
      string output = RunExampleHost(c.trace);
      StringAssert.Contains("project:         p\n", output, c.trace);
      Assert.AreEqual(c.shown, output.Contains("ReadEndElement [StbWalls] 読み飛ばし 開始\n"),
                      c.trace + "\n" + output);
      Assert.AreEqual(c.shown, output.Contains("読み飛ばし"), c.trace + "\n" + output);
    }
  }
}
