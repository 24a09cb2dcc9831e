// Reference for the save file format: the platform's standard BinaryFormatter, run under Mono.
//   SaveReference.exe dump FILE               deserialises FILE and prints the record as JSON (as savefile dump)
//   SaveReference.exe write FILE [CAPACITY]   serialises the JSON record on standard input into FILE; equal item
//                                             names become one string instance (so repeats are written as
//                                             references), and the item list gets CAPACITY slots when given
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace StandardAssets
{
    [Serializable]
    public class Data
    {
        public bool privacyPolicyAccepted;
        public int currentLevel;
        public int allLevels;
        public int money;
        public Dictionary<string, bool> skins;
        public Dictionary<string, string> select;
        public Dictionary<string, int> watch;
        public bool soundOn = true;
        public bool hapticOn = true;
        public List<string> haveItems = new List<string>();
        public int saveNextID = -1;
        public int savePreID = -1;
        public int counter;
        public bool firstStart = true;
    }
}

namespace SaveReferenceTool
{
    using StandardAssets;

    // Our files name another library than this program; the record class is found by its name alone.
    sealed class RecordBinder : SerializationBinder
    {
        public override Type BindToType(string assemblyName, string typeName)
        {
            return typeName == "StandardAssets.Data" ? typeof(Data) : null;
        }
    }

    static class Json
    {
        public static object Parse(string text)
        {
            int pos = 0;
            object value = ParseValue(text, ref pos);
            SkipSpace(text, ref pos);
            if (pos != text.Length) throw new FormatException("trailing characters at " + pos);
            return value;
        }

        static void SkipSpace(string s, ref int pos)
        {
            while (pos < s.Length && char.IsWhiteSpace(s[pos])) pos++;
        }

        static object ParseValue(string s, ref int pos)
        {
            SkipSpace(s, ref pos);
            if (pos >= s.Length) throw new FormatException("unexpected end");
            char c = s[pos];
            if (c == '{')
            {
                var obj = new List<KeyValuePair<string, object>>();
                pos++;
                SkipSpace(s, ref pos);
                if (s[pos] == '}') { pos++; return obj; }
                for (;;)
                {
                    SkipSpace(s, ref pos);
                    string key = ParseString(s, ref pos);
                    SkipSpace(s, ref pos);
                    if (s[pos++] != ':') throw new FormatException("expected ':' at " + pos);
                    obj.Add(new KeyValuePair<string, object>(key, ParseValue(s, ref pos)));
                    SkipSpace(s, ref pos);
                    char next = s[pos++];
                    if (next == '}') return obj;
                    if (next != ',') throw new FormatException("expected ',' at " + pos);
                }
            }
            if (c == '[')
            {
                var list = new List<object>();
                pos++;
                SkipSpace(s, ref pos);
                if (s[pos] == ']') { pos++; return list; }
                for (;;)
                {
                    list.Add(ParseValue(s, ref pos));
                    SkipSpace(s, ref pos);
                    char next = s[pos++];
                    if (next == ']') return list;
                    if (next != ',') throw new FormatException("expected ',' at " + pos);
                }
            }
            if (c == '"') return ParseString(s, ref pos);
            if (s.Substring(pos).StartsWith("true")) { pos += 4; return true; }
            if (s.Substring(pos).StartsWith("false")) { pos += 5; return false; }
            if (s.Substring(pos).StartsWith("null")) { pos += 4; return null; }
            int start = pos;
            while (pos < s.Length && (s[pos] == '-' || char.IsDigit(s[pos]))) pos++;
            return long.Parse(s.Substring(start, pos - start), CultureInfo.InvariantCulture);
        }

        static string ParseString(string s, ref int pos)
        {
            if (s[pos++] != '"') throw new FormatException("expected a string at " + pos);
            var sb = new StringBuilder();
            for (;;)
            {
                char c = s[pos++];
                if (c == '"') return sb.ToString();
                if (c != '\\') { sb.Append(c); continue; }
                char e = s[pos++];
                switch (e)
                {
                    case 'n': sb.Append('\n'); break;
                    case 't': sb.Append('\t'); break;
                    case 'r': sb.Append('\r'); break;
                    case 'b': sb.Append('\b'); break;
                    case 'f': sb.Append('\f'); break;
                    case 'u': sb.Append((char)Convert.ToInt32(s.Substring(pos, 4), 16)); pos += 4; break;
                    default: sb.Append(e); break;
                }
            }
        }

        public static string Quote(string value)
        {
            var sb = new StringBuilder("\"");
            foreach (char c in value)
            {
                if (c == '"') sb.Append("\\\"");
                else if (c == '\\') sb.Append("\\\\");
                else if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4"));
                else sb.Append(c);
            }
            return sb.Append('"').ToString();
        }
    }

    static class Program
    {
        static string Bool(bool b) { return b ? "true" : "false"; }

        static string Entries<T>(Dictionary<string, T> dictionary, Func<T, string> format)
        {
            if (dictionary == null) return "null";
            var parts = new List<string>();
            foreach (var pair in dictionary) parts.Add(Json.Quote(pair.Key) + ":" + format(pair.Value));
            return "{" + string.Join(",", parts.ToArray()) + "}";
        }

        static string ToJson(Data d)
        {
            var items = new List<string>();
            if (d.haveItems != null) foreach (string item in d.haveItems) items.Add(item == null ? "null" : Json.Quote(item));
            return "{\"privacyPolicyAccepted\":" + Bool(d.privacyPolicyAccepted) +
                   ",\"currentLevel\":" + d.currentLevel + ",\"allLevels\":" + d.allLevels + ",\"money\":" + d.money +
                   ",\"skins\":" + Entries(d.skins, Bool) +
                   ",\"select\":" + Entries(d.select, v => v == null ? "null" : Json.Quote(v)) +
                   ",\"watch\":" + Entries(d.watch, v => v.ToString(CultureInfo.InvariantCulture)) +
                   ",\"soundOn\":" + Bool(d.soundOn) + ",\"hapticOn\":" + Bool(d.hapticOn) +
                   ",\"haveItems\":[" + string.Join(",", items.ToArray()) + "]" +
                   ",\"saveNextID\":" + d.saveNextID + ",\"savePreID\":" + d.savePreID + ",\"counter\":" + d.counter +
                   ",\"firstStart\":" + Bool(d.firstStart) + "}";
        }

        static Dictionary<string, T> ToDictionary<T>(object value, Func<object, T> convert)
        {
            if (value == null) return null;
            var dictionary = new Dictionary<string, T>();
            foreach (var pair in (List<KeyValuePair<string, object>>)value) dictionary[pair.Key] = convert(pair.Value);
            return dictionary;
        }

        static Data FromJson(List<KeyValuePair<string, object>> obj, int capacity)
        {
            var d = new Data();
            if (capacity >= 0) d.haveItems = new List<string>(capacity);
            foreach (var pair in obj)
            {
                object v = pair.Value;
                switch (pair.Key)
                {
                    case "privacyPolicyAccepted": d.privacyPolicyAccepted = (bool)v; break;
                    case "currentLevel": d.currentLevel = (int)(long)v; break;
                    case "allLevels": d.allLevels = (int)(long)v; break;
                    case "money": d.money = (int)(long)v; break;
                    case "skins": d.skins = ToDictionary(v, x => (bool)x); break;
                    case "select": d.select = ToDictionary(v, x => (string)x); break;
                    case "watch": d.watch = ToDictionary(v, x => (int)(long)x); break;
                    case "soundOn": d.soundOn = (bool)v; break;
                    case "hapticOn": d.hapticOn = (bool)v; break;
                    case "haveItems":
                        foreach (object item in (List<object>)v) d.haveItems.Add(string.Intern((string)item));
                        break;
                    case "saveNextID": d.saveNextID = (int)(long)v; break;
                    case "savePreID": d.savePreID = (int)(long)v; break;
                    case "counter": d.counter = (int)(long)v; break;
                    case "firstStart": d.firstStart = (bool)v; break;
                    default: throw new FormatException("unknown member " + pair.Key);
                }
            }
            return d;
        }

        static int Main(string[] args)
        {
            var utf8 = new UTF8Encoding(false);
            try
            {
                if (args.Length == 2 && args[0] == "dump")
                {
                    var formatter = new BinaryFormatter { Binder = new RecordBinder() };
                    Data d;
                    using (var stream = File.OpenRead(args[1])) d = (Data)formatter.Deserialize(stream);
                    var output = new StreamWriter(Console.OpenStandardOutput(), utf8);
                    output.WriteLine(ToJson(d));
                    output.Flush();
                    return 0;
                }
                if ((args.Length == 2 || args.Length == 3) && args[0] == "write")
                {
                    string input = new StreamReader(Console.OpenStandardInput(), utf8).ReadToEnd();
                    int capacity = args.Length == 3 ? int.Parse(args[2], CultureInfo.InvariantCulture) : -1;
                    Data d = FromJson((List<KeyValuePair<string, object>>)Json.Parse(input), capacity);
                    using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, d);
                    return 0;
                }
                Console.Error.WriteLine("usage: SaveReference.exe dump FILE | write FILE [CAPACITY] < record.json");
                return 1;
            }
            catch (Exception e)
            {
                Console.Error.WriteLine("SaveReference: " + e.GetType().Name + ": " + e.Message);
                return 2;
            }
        }
    }
}
